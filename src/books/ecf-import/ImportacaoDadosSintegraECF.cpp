/*
 * Brings one printer's monthly reports up to date in the database. ImportarDadosSintegraECF first
 * reads the attached printer's serial, then checks that the chosen month is over, that it is not
 * yet imported and that the attached printer is the requested one. Only then does it walk from the
 * first missing month to the chosen one, having the printer write each report and passing it to
 * GravarArquivoSintegra. A failure ends the walk at that month, and nothing here undoes the months
 * before it.
 */
#include "books/ecf-import/ImportacaoDadosSintegraECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/TratamentoTexto.h"
#include "counter/ecf/ImportacaoECF.h"

#include <QDir>
#include <QFile>

namespace {

// The cut comes before the trim, so leading blanks use up width: "  ABC" at width 4 gives "AB".
QString Ajustar(const QString &texto, int largura) { return texto.left(largura).trimmed(); }

// The digits read as a number (leading zeros dropped; "0" when none).
QString ComoNumero(const QString &texto)
{
    QString d = ApenasNumeros(texto);
    while (d.size() > 1 && d.front() == u'0') d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// Going through the next month's first day covers every month length: 2024-02-10 gives 2024-03-01,
// then 2024-02-29.
QDate UltimoDiaMes(const QDate &d) { return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1); }

} // namespace

QString MensagemMesNaoFinalizadoECF() { return QStringLiteral("A importação ocorre somente para mês finalizado!"); }

QString ResultadoImportacaoECF(const QString &serie, const QString &fim) { return QStringLiteral("ECF = ") + serie + QStringLiteral(" - ") + fim; }

QString ArquivoRelatorioSintegraECF() { return QDir(PastaTrabalhoECF()).filePath(QStringLiteral("SINTECF.TXT")); }

QStringList DadosEmpresaRelatorioECF(const TConexaoServico &conexao, int empresa)
{
    const auto q = conexao.abrir(QStringLiteral("select pardes,parrua,par_end_numero,par_end_complemento,parbai,mundes,munufsigla,parcep,pardddfone,"
                                                "parfone,pardddfax,parfax,empcontdes from par join emp on parcod=:0 and parcod=empparcod "
                                                "left join mun on parmuncod=muncod"),
                                 empresa);
    // Without a row each field reads as empty, so the list still has the ten entries the import
    // indexes.
    const auto t = [&q](int c) { return q->vazia() ? QString() : ValorTexto(q->valor(c)); };
    bool ok = false;
    const qlonglong numero = t(2).trimmed().toLongLong(&ok);
    // Area code and number are joined before the zeros go: "011" and "222-3333" give "112223333".
    // Past 12 digits, right(12) below drops them from the front, keeping the end of the number.
    const QString fone = ComoNumero(ApenasNumeros(t(8)) + ApenasNumeros(t(9)));
    const QString fax = ComoNumero(ApenasNumeros(t(10)) + ApenasNumeros(t(11)));
    return {Ajustar(t(0), 35),
            Ajustar(t(1), 34),
            Ajustar(QString::number(ok ? numero : 0), 5),
            Ajustar(t(3), 22),
            Ajustar(t(4), 15),
            Ajustar(t(5), 30),
            Ajustar(ComoNumero(t(7)), 10),
            fone.right(12).trimmed(),
            fax.right(12).trimmed(),
            Ajustar(t(12), 28)};
}

QString ImportarDadosSintegraECF(const QString &serie, const QDate &data, IImpressoraFiscal &impressora, const TConexaoServico &conexao,
                                 int empresa)
{
    const QDateTime agora = conexao.dataHoraServidor();
    QString conectada(TamanhoNumeroSerieECF, u' ');
    if (!VerificarRetornoBematech(impressora.NumeroSerie(conectada))) return QString();
    const QStringList dados = DadosEmpresaRelatorioECF(conexao, empresa);

    const QDate inicioEscolhido(data.year(), data.month(), 1);
    // Judged by the server's clock, not the workstation's: March 2024 is accepted from 2024-04-01
    // 00:00 on.
    if (!(QDateTime(UltimoDiaMes(data), QTime(23, 59, 59, 999)) < agora)) return QStringLiteral("F;") + MensagemMesNaoFinalizadoECF();
    // 1900-01-01 stands for "no import yet"; the year test below turns it into temImportacao.
    const QDate ultimo = conexao.valor(QStringLiteral("select coalesce(max(sint60m_dtemi), date '1900-01-01') from sint60m "
                                                      "where rtrim(sint60m_numserie) = rtrim(:0)"),
                                       serie)
                             .toDate();
    const bool temImportacao = ultimo.isValid() && ultimo.year() > 1900;
    // Month ends are compared, so one imported day closes its month: with 2024-03-15 as the latest
    // day, March counts as done.
    if (temImportacao && UltimoDiaMes(ultimo) >= UltimoDiaMes(data))
        return QStringLiteral("T;") + ResultadoImportacaoECF(serie, kMovimentoJaImportadoECF);
    // Tested after the database, so a printer attached elsewhere still gets "already imported"
    // when that is the case.
    if (serie.left(TamanhoNumeroSerieECF).trimmed() != conectada.trimmed())
        return QStringLiteral("F;") + ResultadoImportacaoECF(serie, kNaoInstaladoECF);

    // a printer without imports starts at the chosen month
    QDate mes = temImportacao ? QDate(ultimo.year(), ultimo.month(), 1).addMonths(1) : inicioEscolhido;
    QString resultado;
    const QString arquivo = ArquivoRelatorioSintegraECF();
    // With 2024-01-20 as the latest day and April chosen, this runs for February, March and April.
    // The checks above guarantee at least one turn, so resultado gets set.
    for (; mes <= inicioEscolhido; mes = mes.addMonths(1)) {
        try {
            // Each month uses the same file name; a leftover report could otherwise be read as
            // this month's.
            if (QFile::exists(arquivo)) QFile::remove(arquivo);
            if (!VerificarRetornoBematech(impressora.RelatorioSintegraMFD(63, arquivo, QString::number(mes.month()), QString::number(mes.year()),
                                                                          dados[0], dados[1], dados[2], dados[3], dados[4], dados[5], dados[6],
                                                                          dados[7], dados[8], dados[9]))) {
                MostrarMensagem(QStringLiteral("Ocorreu um erro na geração do relatório sintegra."), tmAdvertencia);
                return QStringLiteral("F;") + ResultadoImportacaoECF(serie, kProblemaGeracaoECF);
            }
            // Lets the import refuse a month that was brought in after the check above; that
            // refusal ends as "T;", not as a failure.
            const TGuardaImportacaoSintegra guarda{empresa, serie, mes};
            try {
                GravarArquivoSintegra(conexao, arquivo, 0, &guarda);
            } catch (const ErroMovimentoJaImportadoECF &) {
                return QStringLiteral("T;") + ResultadoImportacaoECF(serie, kMovimentoJaImportadoECF);
            } catch (const Excecao &) {
                return QStringLiteral("F;") + ResultadoImportacaoECF(serie, kProblemaImportacaoArquivoECF);
            }
            resultado = QStringLiteral("T;") + ResultadoImportacaoECF(serie, kImportadoCorretamenteECF);
        } catch (const std::exception &) {
            // Takes the standard exceptions raised outside the inner try, for instance by the
            // printer call.
            return QStringLiteral("F;") + ResultadoImportacaoECF(serie, kProblemaImportacaoECF);
        }
    }
    return resultado;
}
