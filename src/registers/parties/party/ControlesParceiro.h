#pragma once
// Input behaviours shared by the party register windows.
#include <QString>

class QDateEdit;
class QLineEdit;
class QWidget;

// The CPF/CNPJ edit: highlighted on entry (EntrarCampoCNPJ); with comLetras it takes only
// digits, ".", "-", "/" and letters, upper-cased (FiltrarTeclaDocumento); with
// somenteNumeros only digits and the comma (FiltrarTeclaNumerica).
void LigarCampoDocumento(QLineEdit *edit, bool comLetras = false, bool somenteNumeros = false);

// A double click opens the address: kind "H" in the browser, any other kind as a new mail.
void LigarEnderecoWeb(QLineEdit *edit, const QString &tipo);

// A date edit of the party registers ("dd/MM/yyyy", calendar popup); bound, an empty date shows blank.
QDateEdit *CriarCampoData(QWidget *pai, const QString &nome);
