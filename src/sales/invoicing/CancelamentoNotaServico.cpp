/*
 * Cancels a service invoice in one transaction, after deciding whether it may be cancelled.
 * CancelarNotaServico locks the row, picks the checks by the operation's status, then marks the
 * invoice, unlinks its nf rows and, for a status of "FT", cancels its titles and corrects the
 * customer's last invoice. Each check reports a refusal by throwing, which leaves the transaction
 * before any update. The checks can also be called alone, as they read what they need themselves.
 */
#include "sales/invoicing/CancelamentoNotaServico.h"

#include "framework/business/LancamentoTitulos.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/PreChecagensNF.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QLocale>
#include <QVariantList>

namespace {

// In these statuses neither the title check nor the NF-e checks apply, with or without the
// permission. The text must arrive trimmed, as both callers see to.
bool situacaoSemChecagemServico(const QString &servsta)
{
    return servsta == QLatin1String("AA") || servsta == QLatin1String("SA") || servsta == QLatin1String("NA");
}

// Whole hours in Brazilian format: 24.6 shows as 25 and 1234.2 as 1.234.
QString horasServico(double horas) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qRound64(horas)); }

// The customer's last invoice becomes the newest valid numbered service invoice, when the
// cancelled one was it.
void corrigirUltimaNotaCliente(int servcod, int cliente, int numero, const QString &serie)
{
    // An invoice that never got a number cannot be the customer's last one.
    if (numero == 0 || cliente <= 0) return;
    // The where clause limits the change to a customer who still stands at the cancelled invoice.
    // Cancelling 120 with 118 as the newest valid one left puts 118 there; a customer already at
    // 121 matches no row. With no other valid invoice the subquery is empty and both columns
    // become null.
    ExecutarComando(QStringLiteral(
                        "update cli set (cliultnfnum, cliultnfserie) = "
                        "(select s.servnfnum, s.servnfserie from serv s where s.servcliparcod = :0 and s.servsta <> 'EX' "
                        "   and coalesce(s.servnfnum, 0) > 0 and s.servcod <> :1 order by s.servdtemi desc nulls last, s.servcod desc limit 1) "
                        "where cliparcod = :2 and cliultnfnum = :3 and coalesce(cliultnfserie, '') = :4"),
                    {cliente, servcod, cliente, numero, serie});
}

// situacao must be the status read before this call, since the row says "EX" from the first
// command on. The commands depend on the caller's transaction to stand or fall together.
void cancelarServicoNoBanco(int servcod, int empresa, const QString &situacao)
{
    ExecutarComando(QStringLiteral("update serv set servsta =:0 ,servacao =:1 ,servalthorario = :2 ,servaltusuparcod = :3 "
                                   "where servcod = :4 and servempparcod = :5"),
                    {QStringLiteral("EX"), QStringLiteral("UPDATE - EXCLUSAO DE SERVICO "), DataHoraServidor(), ParceiroUsuarioLogado, servcod,
                     empresa});
    ExecutarComando(QStringLiteral("update nf set nfservcod = null where nfservcod =:0"), servcod);
    // Titles and the customer's last invoice are touched only when the invoice was at "FT".
    if (situacao != QLatin1String("FT")) return;
    const auto titulos = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprservcod = :0 and cprempparcod = :1 order by cprcod"),
                                       {servcod, empresa});
    for (int i = 0; i < titulos->quantidadeLinhas(); ++i) {
        titulos->irPara(i);
        LancamentoTitulos().CancelarTitulo(titulos->inteiro(QStringLiteral("cprcod")), empresa);
    }
    // The update above left number, series and customer as they were, so they can still be read
    // here.
    const QVariantList nota =
        SelecionarValor(QStringLiteral("select servnfnum,servnfserie,servcliparcod from serv where servcod = :0 "), servcod).toList();
    corrigirUltimaNotaCliente(servcod, nota.value(2).toInt(), nota.value(0).toInt(), nota.value(1).toString());
}

} // namespace

// A slash marks the Brazilian form, with or without seconds; anything else is read as ISO, with
// the blank between date and time turned into T on the second try. Empty text fits neither and
// raises. Text without an offset counts as local time.
QDateTime DataHoraEnvioNFe(const QString &texto)
{
    const QString t = texto.trimmed();
    QDateTime d;
    if (t.contains(QLatin1Char('/'))) {
        d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm"));
    } else {
        d = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!d.isValid()) d = QDateTime::fromString(QString(t).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    }
    if (!d.isValid()) throw Excecao(QStringLiteral("Data de envio da NF-e inválida: ") + t);
    return d;
}

void ValidarPrazoCancelamentoServico(const QDateTime &enviadoEm)
{
    // Passed along to be filled by the deadline test; here they serve only the message.
    double limite = 0, horas = 0;
    if (DentroPrazoCancelamento(limite, horas, enviadoEm)) return;
    throw Excecao(QStringLiteral("Essa nota não pode ser cancelada pois ultrapassou o limite de tempo para cancelamento após o envio.\r\n"
                                 "Dt. Envio: %1\r\nDiferença:%2 hora(s).\r\nLimite   : %3 hora(s).")
                      .arg(enviadoEm.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), horasServico(horas), horasServico(limite)));
}

// One settled instalment is enough to refuse, whatever the state of the others. The join matches
// the company as well as the title code.
void ValidarTitulosEfetivadosServico(int servcod)
{
    const int empresa = ValorInteiro(SelecionarValor(QStringLiteral("select servempparcod from serv where servcod =:0"), servcod));
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(cprcod) from cpr join cprpg on cprpgcprcod = cprcod "
                                                    "and cprpgcprempparcod = cprempparcod where cprservcod = :0 and cprpgsta = 'E' "
                                                    "and cprempparcod=:1"),
                                     {servcod, empresa}))
        > 0)
        throw Excecao(QStringLiteral("Essa nota já possui Títulos que foram efetivados.\r\nNão é possível realizar o cancelamento."));
}

void ValidarCancelamentoNotaServico(int servcod)
{
    const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed();
    if (situacaoSemChecagemServico(sta)) return;
    // The permission does not gate the cancellation itself here; it lifts the refusal over settled
    // titles.
    if (!ModeloPrivAcaoUsuario::PermitirCancelarNF()) ValidarTitulosEfetivadosServico(servcod);
    const QVariantList nfe = SelecionarValor(QStringLiteral("select nfeserv_infprot_nprot, nfeserv_infCanc_nprot, nfeserv_infinut_nprot, "
                                                            "nfeserv_infdeneg_nprot, nfeserv_infprot_dhrecbto from nfeserv "
                                                            "where nfeservservcod = :0 "),
                                             servcod)
                                 .toList();
    // Voided or denied invoices pass before the sent test and the deadline, as neither test fits
    // an invoice without a standing authorisation.
    if (!nfe.value(2).toString().trimmed().isEmpty()) return;
    if (!nfe.value(3).toString().trimmed().isEmpty()) return;
    if (nfe.value(0).toString().trimmed().isEmpty())
        throw Excecao(QStringLiteral("Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente "
                                     "enviá-la para receita."));
    // The deadline counts from the receipt time stored with the protocol. It is reached only when
    // a protocol exists, and an unreadable time raises instead of passing.
    ValidarPrazoCancelamentoServico(DataHoraEnvioNFe(nfe.value(4).toString()));
}

void CancelarNotaServico(int servcod)
{
    // Only the address is used: a free function has no this to hand over, as the manager class
    // does.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the lock makes a billing of this invoice at the same time wait, or wait for it
        const auto serv = AbrirConsulta(QStringLiteral("select servopnfcod, servsta, servempparcod from serv where servcod = :0 for update"),
                                        servcod);
        if (serv->vazia()) throw Excecao(QStringLiteral("Nota de Serviço %1 não encontrada.").arg(servcod));
        RegistroOperacaoFiscal operacao;
        CarregarOperacaoFiscal(serv->inteiro(QStringLiteral("servopnfcod")), operacao);
        const QString situacao = serv->texto(QStringLiteral("servsta")).trimmed();
        // Tested on the locked row, so a repeated cancellation stops here before any update.
        if (situacao == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta nota já está cancelada"));
        const int empresa = serv->inteiro(QStringLiteral("servempparcod"));
        // Status "G" skips the protocol and deadline checks; of the full validation only the title
        // test remains, under the same exemptions.
        if (operacao.status != QLatin1String("G"))
            ValidarCancelamentoNotaServico(servcod);
        else if (!situacaoSemChecagemServico(situacao) && !ModeloPrivAcaoUsuario::PermitirCancelarNF())
            // a management-only invoice with settled titles also needs the right
            ValidarTitulosEfetivadosServico(servcod);
        // Only failures of the database steps get this prefix; the refusals above keep their own
        // text. Exceptions of other types pass through unchanged.
        try {
            cancelarServicoNoBanco(servcod, empresa, situacao);
        } catch (const Excecao &e) {
            throw Excecao(QStringLiteral("Erro ao cancelar Nota Fiscal: ") + e.mensagem());
        }
    });
}
