/*
 * Reads the fiscal printer's memory into files of a work folder, replacing an older file once the
 * new one is complete. Each write follows the same path: clear the ".tmp" name, let the printer
 * write there, check its answer together with the file's existence, rename over the final name,
 * and remove the temporary file on failure. BaixarMFDUtilitario runs this path twice, the second
 * time from the file the first put in place; GerarArquivoMesECF runs it once.
 */
#include "counter/ecf/DownloadMFDECF.h"

#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

// The message in ValidarFaixaMFD quotes this limit as text, so the two change together.
constexpr int kMaiorCOO = 999999;

// The printer writes into "<final>.tmp"; true once it replaced the final file.
bool SubstituirArquivoECF(const QString &temporario, const QString &final)
{
    if (!QFileInfo(temporario).isFile()) return false;
    std::error_code erro;
    // This rename replaces an existing target, which QFile::rename refuses to do. Both names are
    // in the same folder, so no copy between volumes is involved, and the error code form reports
    // failure without an exception.
    std::filesystem::rename(std::filesystem::path(temporario.toStdString()), std::filesystem::path(final.toStdString()), erro);
    if (erro) QFile::remove(temporario);
    return !erro;
}

// A leftover from an interrupted run must go first, or it would pass for the file the printer has
// just written.
QString TemporarioECF(const QString &arquivo)
{
    const QString t = arquivo + QStringLiteral(".tmp");
    QFile::remove(t);
    return t;
}

// Accepts spaces around and leading zeros: " 000123 " gives 123. "0", "12a", an empty text and
// "1000000" are refused; coo is meaningful just when the answer is true.
bool COOValido(const QString &texto, int &coo)
{
    bool ok = false;
    coo = texto.trimmed().toInt(&ok);
    return ok && coo > 0 && coo <= kMaiorCOO;
}

// A code the printer calls success but with no file written is the library's execution error.
int CodigoComArquivoECF(int codigo, const QString &arquivo)
{
    // Changes nothing but a success without a file; a refusal keeps its own code and so its own
    // message.
    return codigo == 1 && !QFileInfo(arquivo).isFile() ? -1 : codigo;
}

} // namespace

QString ValidarFaixaMFD(const TFaixaMFD &faixa)
{
    if (faixa.tipo == TFaixaMFD::Periodo) {
        // Tested before the comparison, which says nothing useful about invalid dates. A single
        // day, with both dates equal, is accepted.
        if (!faixa.inicio.isValid() || !faixa.fim.isValid()) return QStringLiteral("Informe a data inicial e a data final.");
        if (faixa.inicio > faixa.fim) return QStringLiteral("A data inicial deve ser anterior a data final.");
        return {};
    }
    int a = 0, b = 0;
    if (!COOValido(faixa.cooInicial, a) || !COOValido(faixa.cooFinal, b)) return QStringLiteral("Informe o COO inicial e o COO final (de 1 a 999999).");
    // Compared as numbers: "9" to "10" is a sound range although the texts sort the other way.
    if (a > b) return QStringLiteral("O COO inicial deve ser menor ou igual ao COO final.");
    return {};
}

QString ArquivoMFDUtilitario(const QString &pasta) { return QDir(pasta).filePath(QStringLiteral("DOWNLOAD.MFD")); }

QString ArquivoTextoMFDUtilitario(const QString &pasta) { return QDir(pasta).filePath(QStringLiteral("SAIDA.TXT")); }

TResultadoDownloadMFD BaixarMFDUtilitario(IImpressoraFiscal &impressora, TModeloECF modelo, const TFaixaMFD &faixa, const QString &pasta)
{
    TResultadoDownloadMFD r;
    // Comes before the folder is created or a temporary file cleared, so a refused range touches
    // nothing on disk.
    if (const QString m = ValidarFaixaMFD(faixa); !m.isEmpty()) {
        MostrarMensagem(m, tmAdvertencia);
        return r;
    }
    QDir().mkpath(pasta);
    const bool periodo = faixa.tipo == TFaixaMFD::Periodo;
    // The type tells the printer how to read the two limits: "1" for dates such as 01022024, "2"
    // for COO. The COO go through a number, so " 000123 " is sent as "123".
    const QString tipo = periodo ? QStringLiteral("1") : QStringLiteral("2");
    const QString inicio = periodo ? faixa.inicio.toString(QStringLiteral("ddMMyyyy")) : QString::number(faixa.cooInicial.trimmed().toInt());
    const QString fim = periodo ? faixa.fim.toString(QStringLiteral("ddMMyyyy")) : QString::number(faixa.cooFinal.trimmed().toInt());

    const QString mfd = ArquivoMFDUtilitario(pasta), mfdTemp = TemporarioECF(mfd);
    // Both roads take the same type and limits and write to the temporary name; the model decides
    // which command is sent.
    const int codigo = CodigoComArquivoECF(modelo == TModeloECF::Bematech ? impressora.DownloadMFD(mfdTemp, tipo, inicio, fim, QString())
                                                                          : impressora.ArquivoMFD(mfdTemp, tipo, inicio, fim, TFinalidadeMFD::Memoria),
                                           mfdTemp);
    // The order matters: the rename is tried after the answer was accepted, so a refused download
    // cannot replace the older file.
    if (!VerificarRetornoBematech(codigo) || !SubstituirArquivoECF(mfdTemp, mfd)) {
        QFile::remove(mfdTemp);
        r.linhas = {QString::number(codigo) + QStringLiteral(" Erro ao gerar MFD.")};
        return r;
    }
    // From here the download counts, whatever happens to the text: a failed formatting leaves
    // baixado true and formatado false.
    r.baixado = true;
    r.linhas << QString::number(codigo) + QStringLiteral(" MFD gerado com sucesso") << QStringLiteral("Arquivo: ") + QDir::toNativeSeparators(mfd);

    const QString texto = ArquivoTextoMFDUtilitario(pasta), textoTemp = TemporarioECF(texto);
    // Reads the final DOWNLOAD.MFD, not its temporary name, which no longer exists after the
    // replacement.
    const int formato = CodigoComArquivoECF(impressora.FormatoDadosMFD(mfd, textoTemp, QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), QString()),
                                            textoTemp);
    if (VerificarRetornoBematech(formato) && SubstituirArquivoECF(textoTemp, texto)) {
        r.formatado = true;
        r.linhas << QString::number(formato) + QStringLiteral(" MFD Formatado com sucesso") << QStringLiteral("Arquivo: ") + QDir::toNativeSeparators(texto);
    } else {
        QFile::remove(textoTemp);
        r.linhas << QString::number(formato) + QStringLiteral(" Erro ao formataar MFD");
    }
    return r;
}

QString GerarArquivoMesECF(IImpressoraFiscal &impressora, TModeloECF modelo, TFinalidadeMFD finalidade, int mes, int ano, const QString &pasta)
{
    const QDate primeiro(ano, mes, 1);
    const bool daruma = modelo == TModeloECF::Daruma;
    const QString nome = finalidade == TFinalidadeMFD::SPED ? QStringLiteral("SPED.TXT") : QStringLiteral("SINTEGRA.TXT");
    const QString dir = daruma ? QDir(pasta).filePath(QStringLiteral("arquivos")) : pasta;
    QDir().mkpath(dir);
    const QString arquivo = QDir(dir).filePath(nome), temp = TemporarioECF(arquivo);
    // Stands as a refusal when neither command below applies, as for SPED on a model other than
    // Daruma; no file is written and the answer is empty.
    int codigo = -2;
    // Daruma takes the month as a period of days. Its end is one month on, less a day, so February
    // 2024 goes as 01022024 to 29022024.
    if (daruma)
        codigo = impressora.ArquivoMFD(temp, QStringLiteral("1"), primeiro.toString(QStringLiteral("ddMMyyyy")),
                                       primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("ddMMyyyy")), finalidade);
    else if (finalidade == TFinalidadeMFD::Sintegra)
        codigo = impressora.RelatorioSintegraMFD(63, temp, QString::number(mes), QString::number(ano), QString(), QString(), QString(), QString(),
                                                 QString(), QString(), QString(), QString(), QString(), QString());
    codigo = CodigoComArquivoECF(codigo, temp);
    if (!VerificarRetornoBematech(codigo) || !SubstituirArquivoECF(temp, arquivo)) {
        QFile::remove(temp);
        return {};
    }
    return arquivo;
}
