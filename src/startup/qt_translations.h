#pragma once

// Makes Qt's own dialogs and buttons (print dialog, file dialog, message box buttons) speak
// Brazilian Portuguese, as the rest of the program does, whatever the system's language.
// Returns false when Qt's translations are not installed; the dialogs then stay in English.
bool loadQtTranslations();
