#pragma once

// The engine operations, named so that a test can make one of them fail on purpose
// (see DBEngine::setFaultHook): faults that a real file cannot be made to give on demand.
enum class DbOperation {
    Workspace,
    OpenDatabase,
    Idle,
    LookUpQuery,
    SetParameter,
    Execute,
    BeginTrans,
    CommitTrans,
    Rollback,
    CloseQuery,
};
