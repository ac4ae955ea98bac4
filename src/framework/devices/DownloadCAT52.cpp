/*
 * Downloads the printer's memory for the period once, then has the printer cut one CAT-52 file per
 * day out of that download and copies each into the chosen folder. The download has to come first,
 * because GeraRegistrosCAT52MFDEx reads the days from its file and not from the printer. A blank
 * folder or a refused download ends the run with concluido still false.
 */
#include "framework/devices/DownloadCAT52.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString ArquivoDownloadMFD()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(pasta);
    return pasta + QStringLiteral("/download.mfd");
}

TResultadoCAT52 GerarArquivosCAT52(IImpressoraFiscal &impressora, const QString &pasta, const QDate &dataInicial, const QDate &dataFinal)
{
    TResultadoCAT52 r;
    if (pasta.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a pasta dos Arquivos que serão gerados."), tmAdvertencia);
        return r;
    }
    const QString mfd = ArquivoDownloadMFD();
    // An earlier download is removed first, so that its documents can't be read as those of this
    // period.
    QFile::remove(mfd);
    if (!VerificarRetornoBematech(impressora.DownloadMFD(mfd, QStringLiteral("1"), dataInicial.toString(QStringLiteral("ddMMyyyy")),
                                                         dataFinal.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("0")))) {
        MostrarMensagem(QStringLiteral("Não foi possível fazer o download do Arquivo MFD da memória da impressora."), tmAdvertencia);
        return r;
    }
    // as many days as lie between the two dates, counted forward from the first
    const qint64 dias = std::abs(dataInicial.daysTo(dataFinal)) + 1;
    QDir().mkpath(pasta);
    for (qint64 i = 0; i < dias; ++i) {
        const QDate dia = dataInicial.addDays(i);
        // The name comes back in this blank-filled text, so it is trimmed before use.
        QString gerado(260, QLatin1Char(' '));
        if (!VerificarRetornoBematech(impressora.GeraRegistrosCAT52MFDEx(mfd, dia.toString(QStringLiteral("dd/MM/yyyy")), gerado))) continue;
        const QString destino = QDir(pasta).filePath(QFileInfo(gerado.trimmed()).fileName());
        QFile origem(gerado.trimmed());
        // Only copies really written are listed, so arquivos may hold fewer entries than there are
        // days.
        if (origem.open(QIODevice::ReadOnly) && GravarArquivoGerado(destino, origem.readAll())) r.arquivos << destino;
    }
    r.concluido = true;
    return r;
}
