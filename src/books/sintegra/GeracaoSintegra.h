#pragma once
// The Sintegra file of a period, headless: the checks made before anything is written, the
// generation itself and the settings it keeps per company.
//
// A generation reads everything in one read-only REPEATABLE READ transaction of its own (an
// invoice committed meanwhile by another session is in the file whole or not at all, and
// record 90 always counts what was written), writes the file aside and puts it in place only
// when complete (a failure leaves an earlier file of that name untouched), and only then
// saves the window's settings into the company's conf row.
#include "books/sintegra/ContextoSintegra.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// "O arquivo somente pode ser gerado para um mês finalizado."
QString MensagemMesNaoFinalizado();
// "Local Inexistente."
QString MensagemLocalInexistente();
// "Ocorreu erro na geração do arquivo."
QString MensagemErroGeracaoSintegra();
// "Arquivo gerado com sucesso em "
QString MensagemSucessoSintegra();

// First day 00:00:00 and last day 23:59:59.999 of the month (mes 0 = January).
void PeriodoMesSintegra(int ano, int mes, QDateTime &inicio, QDateTime &fim);
// A whole free period: the start day from 00:00:00, the end day up to 23:59:59.999.
void PeriodoLivreSintegra(const QDate &dtIni, const QDate &dtFim, QDateTime &inicio, QDateTime &fim);
// True when the month is finished: the end's date is before the server's date.
bool MesFinalizadoSintegra(const QDateTime &fim, const QDate &hojeServidor);
// The file: the folder, a separator when it has none, "Sintegra" dd-mm-yyyy "ate" dd-mm-yyyy ".txt".
QString ArquivoSintegra(const QString &pasta, const QDateTime &inicio, const QDateTime &fim);

// The nf date columns that may date outgoing invoices (conf_sint_data_nf_sai); an empty
// setting means nfdtemi.
QStringList ColunasDataSaidaSintegra();
// The column of the setting; raises with a clear message when it is not one of the list.
QString ColunaDataSaidaSintegra(const QString &configurada);

// The CNPJ of the record 54 special case: installation setting Sintegra/CNPJRegistro54 of the
// program's INI file (beside the program); empty when not set.
QString CNPJEspecialRegistro54Instalacao();

// Writes the file and saves the settings. Raises (Excecao) with the error's own message;
// then nothing was written under the file's name and conf is unchanged.
TResultadoSintegra GerarArquivoSintegra(const TParametrosSintegra &p);
