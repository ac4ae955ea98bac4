#pragma once
// Server time, folders of the workstation and its address.
#include <QDate>
#include <QDateTime>
#include <QString>

// The database server's date and time: the only clock business code trusts.
QDateTime DataHoraServidor();

// The program's folder (temporary files, conf.ini, start guard): the executable's folder
// unless another was set (a relocated installation, tests).
QString PastaPrograma();
void DefinirPastaPrograma(const QString &pasta);
// The user's Desktop folder: exported and printed text files go there.
QString PastaAreaTrabalho();
// Creates one folder level when missing; the path when it exists afterwards, else "".
QString CriarPasta(const QString &caminho);
// The company's installation folder (conf.confdirinst); a relative one lies under the user's
// data folder, as the NF-e and CT-e folders do. "" when none is set.
QString PastaInstalacaoEmpresa(int empresa);
// Folder for incoming invoice XML files of the current company for a date, made level by level
// (confdirinst/XML_AUTOMATICO/<company>/<yyyy>/<Mês>/ENTRADAS).
QString PastaXMLEntrada(const QDate &data);
// Deletes the *.MB files of the folder (default: the program's folder); never fails.
void ApagarArquivosMB(const QString &pasta = QString());
// Address of this workstation (IPv4, dotted), "" when it cannot be found.
QString EnderecoIPLocal();
