/*
 * Bills one service invoice through a server function and settles its instalments. Faturar goes
 * straight on to Efetivar when the operation's status is "G"; otherwise settlement is a separate
 * call. Efetivar first checks that the invoice may be settled, then opens a transaction in which
 * it either marks an invoice without open instalments or hands the open ones to a registered
 * function. DefinirEfetivacaoServico has to supply both functions before a settlement needs them.
 */
#include "sales/invoicing/ServicoPVServ.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"

#include <QVariantList>

namespace {

// A local static is built on first use, so the holder is ready whatever the order in which other
// static objects are initialised. It stays empty until DefinirEfetivacaoServico fills it.
FuncaoEfetivarParcelasServico &efetivacaoServico()
{
    static FuncaoEfetivarParcelasServico f;
    return f;
}

FuncaoMarcarServicoEfetivado &marcacaoServico()
{
    static FuncaoMarcarServicoEfetivado f;
    return f;
}

// Both constructors call this, so neither class can exist with a code of 0 and the methods need
// not test it again.
void exigirCodigoServico(int servcod)
{
    if (servcod == 0) throw Excecao(QStringLiteral("Informe o código do serviço para faturamento."));
}

} // namespace

// A later call replaces both functions for the whole program.
void DefinirEfetivacaoServico(FuncaoEfetivarParcelasServico efetivar, FuncaoMarcarServicoEfetivado marcar)
{
    efetivacaoServico() = std::move(efetivar);
    marcacaoServico() = std::move(marcar);
}

TServicoPVServFaturar::TServicoPVServFaturar(int servcod) : m_servcod(servcod) { exigirCodigoServico(servcod); }

void TServicoPVServFaturar::Faturar()
{
    // The row arrives as a list: 0 is the invoice's status, 1 its operation's. value() gives an
    // empty QVariant past the end, so without a row both texts are empty and match neither "FT"
    // nor "G".
    const QVariantList situacao = SelecionarValor(
        QStringLiteral("select servsta,opnfsta from serv join opnf on opnfcod = servopnfcod where servcod = :0"), m_servcod).toList();
    const QString servsta = situacao.value(0).toString().trimmed();
    const QString opnfsta = situacao.value(1).toString().trimmed();
    // Returns before the settlement as well, so calling again on a billed invoice does not retry
    // Efetivar.
    if (servsta == QLatin1String("FT")) return;
    const auto r = AbrirConsulta(QStringLiteral("select * from f_realizar_faturamento_nfs(:0,:1,:2,:3,cast(now() as date),now()) limit 1"),
                                 {ParceiroUsuarioLogado, EmpresaAtual, m_servcod, 0});
    // No row counts as a refusal, with an empty message.
    const int resultado = r->vazia() ? 0 : r->inteiro(QStringLiteral("resultado"));
    const QString mensagem = r->vazia() ? QString() : r->texto(QStringLiteral("mensagem"));
    if (resultado <= 0)
        throw Excecao(QStringLiteral("Erro no Faturamento da Nota de Serviço %1 - %2").arg(m_servcod).arg(mensagem));
    // after the invoice's commit (at once when no transaction is owned): logged, never raised
    RecalcularReservaEmpresaAposGravar(EmpresaAtual);
    // Efetivar makes its own checks and may throw; the exception then leaves Faturar although the
    // server function has already billed the invoice.
    if (opnfsta == QLatin1String("G")) TServicoPVServEfetivar(m_servcod).Efetivar();
}

TServicoPVServEfetivar::TServicoPVServEfetivar(int servcod) : m_servcod(servcod) { exigirCodigoServico(servcod); }

void TServicoPVServEfetivar::Notificar(const QString &texto, int tipo)
{
    // The listener is optional; the settlement runs the same without one.
    if (OnNotificar) OnNotificar(texto, tipo);
}

QString TServicoPVServEfetivar::SQLParcelasAbertas()
{
    // The join ties each instalment to its invoice within the same company. The single parameter
    // :0 is the invoice code, which Efetivar binds.
    return SQLParcelasAbertasOrigem(QStringLiteral("     join serv on servcod   = cprservcod  and servempparcod = cprempparcod"),
                                    QStringLiteral("servcod = :0"));
}

void TServicoPVServEfetivar::Efetivar()
{
    Notificar(QStringLiteral("Buscando notas desse serviço"), 0);
    const int notas = ValorInteiro(SelecionarValor(QStringLiteral("select count(nfcod) from nf where nfservcod = :0 "), m_servcod));
    Notificar(QStringLiteral("Qtde Notas Associadas à esse serviço: ") + QString::number(notas), 0);
    // One row in nf for this service is enough to end here, without an error and without touching
    // the instalments.
    if (notas >= 1) return;
    Notificar(QStringLiteral("Tratando efetivação"), 0);
    // nfeserv comes by a left join, so a row is returned even when it has no record; that is why
    // its existence is asked separately below.
    const auto conf = AbrirConsulta(QStringLiteral("select conf_usa_nfe,opnfsta,opnfesp,nfeserv_infprot_nprot,confcxefetautomatica "
                                                   "from serv join conf on confempparcod = servempparcod "
                                                   "join opnf on opnfcod = servopnfcod "
                                                   "left join nfeserv on nfeservservcod = servcod where servcod = :0"),
                                    m_servcod);
    // without its NF-e record the invoice was never billed here: say so instead of blaming the cash box
    if (conf->vazia() || !ExisteRegistro(QStringLiteral("select 1 from nfeserv where nfeservservcod = :0"), m_servcod))
        throw Excecao(QStringLiteral("Esse serviço não pode ser efetivado pois não possui o registro de NF-e."));
    const QString usaNFe = conf->texto(QStringLiteral("conf_usa_nfe")).trimmed();
    const QString opnfsta = conf->texto(QStringLiteral("opnfsta")).trimmed();
    const QString opnfesp = conf->texto(QStringLiteral("opnfesp")).trimmed();
    // An empty nfeserv_infprot_nprot blocks the settlement only when all three conditions hold. An
    // operation with status "G" is exempt, which lets Faturar settle it right after billing.
    if (usaNFe == QLatin1String("S") && opnfsta != QLatin1String("G") && opnfesp == QLatin1String("SE")
        && conf->texto(QStringLiteral("nfeserv_infprot_nprot")).trimmed().isEmpty())
        throw Excecao(QStringLiteral("Esse serviço não pode ser efetivado pois não foi enviado para receita"));
    // Zero or less means that no cash box is set. The test comes before the transaction, so
    // nothing has been written when it fails.
    if (conf->inteiro(QStringLiteral("confcxefetautomatica")) <= 0)
        throw Excecao(QStringLiteral("O caixa para efetivação automática não está configurado"));
    const int caixa = conf->inteiro(QStringLiteral("confcxefetautomatica"));
    TControleTransacao::Executar(this, [&] {
        TDataSet parcelas;
        parcelas.definirSQL(SQLParcelasAbertas());
        parcelas.definirParametros(m_servcod);
        parcelas.abrir();
        // With nothing left open the invoice is only marked, and only while servefetusuparcod
        // names no user, so a repeated call keeps the first mark and its moment.
        if (parcelas.vazio()) {
            Notificar(QStringLiteral("Este serviço não possui parcelas restantes a efetivar."), 0);
            if (ValorInteiro(SelecionarValor(QStringLiteral("select servefetusuparcod from serv where servcod = :0"), m_servcod)) <= 0) {
                Notificar(QStringLiteral("Marcando serviço como efetivado"), 0);
                // Calling an empty std::function would throw std::bad_function_call, so the
                // missing function is reported with a message for the user.
                if (!marcacaoServico()) throw Excecao(QStringLiteral("A efetivação de serviços não está disponível."));
                marcacaoServico()(m_servcod, DataHoraServidor());
            }
            return;
        }
        Notificar(QStringLiteral("Efetivando automaticamente."), 0);
        if (!efetivacaoServico()) throw Excecao(QStringLiteral("A efetivação de serviços não está disponível."));
        // fonte points to the local dataset, so the registered function must have finished with
        // both by the time it returns.
        TFonteDados fonte(&parcelas);
        efetivacaoServico()(caixa, &fonte);
    });
}
