#pragma once
// "Download MFD" of the fiscal-printer utility without its window: the printer's memory of a
// period of days or of a range of COO read into the work folder (DOWNLOAD.MFD), then its text
// form written from it (SAIDA.TXT). Each file lands whole or not at all: the printer writes a
// temporary file beside it, which replaces the older one only once the printer answered
// success; a refused range or a failed download leaves the older files as they were. The road
// follows the model: the Bematech library's download, or the driver's memory file (Daruma).
// Also the month's file each model generates for the SPED and Sintegra imports.
#include "framework/devices/ConfiguracaoECF.h"

#include <QDate>
#include <QStringList>

class IImpressoraFiscal;

struct TFaixaMFD {
    enum Tipo { Periodo, COO };
    Tipo tipo = Periodo;
    QDate inicio, fim;               // the period, first and last day
    QString cooInicial, cooFinal;    // the range of COO, as typed
};

// The message of a range the download refuses; empty when it is sound.
QString ValidarFaixaMFD(const TFaixaMFD &faixa);

struct TResultadoDownloadMFD {
    bool baixado = false;      // DOWNLOAD.MFD replaced
    bool formatado = false;    // SAIDA.TXT replaced
    QStringList linhas;        // what the utility's memo shows
};

// The files of the download in the work folder.
QString ArquivoMFDUtilitario(const QString &pasta);
QString ArquivoTextoMFDUtilitario(const QString &pasta);

// Downloads the range and writes its text form. A refused range shows its message and
// changes nothing; the printer's refusals show the printer's message.
TResultadoDownloadMFD BaixarMFDUtilitario(IImpressoraFiscal &impressora, TModeloECF modelo, const TFaixaMFD &faixa, const QString &pasta);

// The month's file the import tabs generate before importing it, whole or not at all:
// Daruma has the driver write "arquivos/SPED.TXT" or "arquivos/SINTEGRA.TXT" of the work folder;
// Bematech has the library write the Sintegra report "SINTEGRA.TXT" (its SPED road is the
// library's generation per CFOP of the import itself). Empty, after the printer's message,
// when the printer refused.
QString GerarArquivoMesECF(IImpressoraFiscal &impressora, TModeloECF modelo, TFinalidadeMFD finalidade, int mes, int ano, const QString &pasta);
