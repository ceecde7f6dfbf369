#pragma once

#include <QString>

// Checks a text against its approved copy, a fixture file kept under version control. A
// difference fails the test with the fixture's path and a unified diff from the approved text
// to this one. With APPROVE_FORMS=1 in the environment the text is written to the fixture
// instead, to approve an intended change (scripts/approve-forms.sh).
void expectApproved(const QString& text, const QString& fixturePath);
