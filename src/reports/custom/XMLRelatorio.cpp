/*
 * Carries a report's definition between the `relatorioxml` column and an XML file named after its
 * menu key. Export writes the column's text to a given folder; import splits a file into lines,
 * joins them again and updates the column. Both directions treat the file as Latin-1, so a change
 * of encoding has to be made in both. TPastaTrabalhoRelatorio supplies a temporary folder for such
 * files.
 */
#include "reports/custom/XMLRelatorio.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/LeituraExterna.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// mkpath also succeeds when the folder already exists. The system's temporary folder is used when
// there is no application data location or the folder cannot be made there.
QString PastaBase()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!base.isEmpty() && QDir().mkpath(base + QStringLiteral("/relatorios-trabalho"))) return base + QStringLiteral("/relatorios-trabalho");
    return QDir::tempPath();
}

} // namespace

// QTemporaryDir replaces the XXXXXX with random characters and deletes the folder when it is
// destroyed, so this object must outlive every use of the paths it hands out.
TPastaTrabalhoRelatorio::TPastaTrabalhoRelatorio() : m_pasta(PastaBase() + QStringLiteral("/rel-XXXXXX"))
{
    if (!m_pasta.isValid())
        throw Excecao(QStringLiteral("Não foi possível criar a pasta de trabalho dos relatórios: ") + m_pasta.errorString());
}

QString TPastaTrabalhoRelatorio::arquivo(const QString &chave) const { return m_pasta.filePath(chave + QStringLiteral(".xml")); }

QString TDMXMLRelatorio::ChaveMenu(int relatorio)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select menuform from menurel where menurelatoriocod = :0"), relatorio)).trimmed();
}

QString TDMXMLRelatorio::GravarArquivoXML(int relatorio, const QString &pasta)
{
    // key and text in one reading: a report deleted meanwhile is found whole or not at all
    auto q = AbrirConsulta(QStringLiteral("select m.menuform, r.relatorioxml from relatorio r "
                                          "join menurel m on m.menurelatoriocod = r.relatoriocod "
                                          "where r.relatoriocod = :0 order by m.menucod limit 1"),
                           relatorio);
    // The end of the result is tested before a field is read. A missing report, a missing menu row
    // and a blank key all lead to the same error.
    const QString chave = q->eof() ? QString() : q->texto(QStringLiteral("menuform")).trimmed();
    if (chave.isEmpty()) throw Excecao(QStringLiteral("Relatório %1 não encontrado.").arg(relatorio));
    const QString texto = q->texto(QStringLiteral("relatorioxml"));
    const QString arquivo = QDir(pasta).filePath(chave + QStringLiteral(".xml"));
    QString erro;
    if (!GravarArquivoGerado(arquivo, texto.toLatin1() + "\r\n", &erro)) throw Excecao(erro);
    return arquivo;
}

// "A\r\nB\n" splits into "A\r", "B" and an empty piece; the empty piece is dropped, the CR is cut,
// and the result is "\r\nA\r\nB". Files with LF or CR LF ends therefore give the same text, and
// empty content gives an empty string.
QString TDMXMLRelatorio::TextoDasLinhas(const QByteArray &conteudo)
{
    QString texto;
    QList<QByteArray> linhas = conteudo.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();   // the last line's own end
    for (QByteArray l : linhas) {
        if (l.endsWith('\r')) l.chop(1);
        texto += QStringLiteral("\r\n") + QString::fromLatin1(l);
    }
    return texto;
}

void TDMXMLRelatorio::ImportarArquivoXML(int relatorio, const QString &arquivoSemExtensao)
{
    // an outside file: read within the size a report definition may have (16 MB)
    const QByteArray conteudo = LerArquivoExterno(arquivoSemExtensao + QStringLiteral(".xml"), 16 * 1024 * 1024);
    ExecutarComando(QStringLiteral("update relatorio set relatorioxml = :0 where relatoriocod = :1"), {TextoDasLinhas(conteudo), relatorio});
}
