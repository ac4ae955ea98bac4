#pragma once
// "Gerar Arquivos" of the CAT-52 dialog without its window: the printer's memory of the period
// is downloaded once into the user's work folder, then each day's CAT-52 file is generated and
// copied into the chosen folder (one file per day, named by the printer's serial and the day,
// an older copy overwritten). A day the printer refuses shows its message and the others go on.
#include <QDate>
#include <QStringList>

class IImpressoraFiscal;

struct TResultadoCAT52 {
    bool concluido = false;   // the dialog closes; false: it stays open (no folder, download refused)
    QStringList arquivos;     // the copies made, in day order
};

// The memory file of the downloads: "download.mfd" in the user's data folder.
QString ArquivoDownloadMFD();

TResultadoCAT52 GerarArquivosCAT52(IImpressoraFiscal &impressora, const QString &pasta, const QDate &dataInicial, const QDate &dataFinal);
