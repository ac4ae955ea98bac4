/*
 * Holds the logged company's settings for reading by the rest of the program.
 * CarregarConfiguracaoEmpresa makes the single module if needed, opens the company's row, then
 * reruns the side queries with the company taken from that row's reader. g_dmconf owns the module
 * and DMConf is a plain pointer to it, valid until LiberarDMConf.
 */
#include "shell/DMConf.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/PermissoesMenu.h"
#include "shell/SenhaPar.h"

#include <memory>

namespace {
std::unique_ptr<TDMConf> g_dmconf;

// Closing first makes the query run again with the new parameter; queries without :0 are called
// with the default empty value.
void reabrir(TConsulta &q, const QVariant &argumentos = QVariant())
{
    q.fechar();
    q.definirParametros(argumentos);
    q.abrir();
}
} // namespace

// Only the SQL texts are set here; nothing is read until CarregarEmpresa binds the company and
// opens the queries.
TDMConf::TDMConf(TBancoDados *banco)
    : QImpressora(QStringLiteral("select * from impressora order by impr_nome"), banco),
      QEsi(QStringLiteral("select * from esi order by esiempparcod,esiserv,esilay,esiimp"), banco),
      QConfCliPadrao(QStringLiteral("select * from confclipadrao"), banco),
      QConfCliPadraoLP(QStringLiteral("select * from confclipadraolp where ccplpempparcod = :0"), banco),
      QConfCliPadraoTC(QStringLiteral("select confclipadraotc.*,tcdes from confclipadraotc join tc on tccod = ccptctccod order by ccptcseq"), banco),
      QueryConfReguaCob(QStringLiteral("select * from confreguacob where confreguacob_empparcod=:0"), banco),
      QueryPDV(QStringLiteral("select * from pdv.conf where conf_pdvempparcod = :0"), banco),
      QueryPDVi(QStringLiteral("select * from pdv.pdv where pdvlojacod = :0"), banco),
      QMenu(banco),
      m_banco(banco)
{
}

void TDMConf::CarregarEmpresa(int empresa)
{
    QueryConf.abrir(empresa, m_banco);
    ReabrirTabelasAuxiliares();
}

void TDMConf::ReabrirTabelasAuxiliares()
{
    // QueryConf must have been opened for a company before this, since the parameter of the
    // per-company queries comes from it.
    const int e = QueryConf.empresa();
    reabrir(QImpressora);
    reabrir(QEsi);
    reabrir(QConfCliPadrao);
    reabrir(QConfCliPadraoLP, e);
    reabrir(QueryConfReguaCob, e);
    reabrir(QueryPDV, e);
    reabrir(QueryPDVi, e);
    reabrir(QConfCliPadraoTC);
}

QString TDMConf::TextoExibicao(const TConsulta &consulta, const QString &coluna)
{
    const QVariant v = consulta.valorOuVazio(consulta.indiceColuna(coluna));
    // The column name decides the masking, and it comes before any conversion so that a password
    // never reaches the plain return below.
    if (EhColunaSenhaPar(coluna)) return SenhaPar(v.toString()).mascarada();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().paraTexto();
    return v.toString();
}

void TDMConf::ValidarPercentualFaturamentoCPF(const Decimal &percentual)
{
    const QString rotulo = QStringLiteral("percentual de limite de faturamento para CPF");
    // Both ends are accepted: 0 and 100 pass, -0.01 and 100.01 raise.
    if (percentual < Decimal(0))
        throw Excecao(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser maior que 0,00"));
    if (percentual > Decimal(100))
        throw Excecao(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser menor que 100,00"));
}

LivroClientePadrao TDMConf::LivroPadraoNovoCliente()
{
    LivroClientePadrao l;
    l.lpcod = ValorInteiro(SelecionarValor(QStringLiteral("select lpcod from lp order by lpcod limit 1")));
    l.lpuf = UfDoLivro(l.lpcod);
    return l;
}

QString TDMConf::UfDoLivro(int lpcod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select lpuf from lp where lpcod =:0 "), lpcod)).trimmed();
}

QString TDMConf::PerguntaExclusaoImpressora(const QString &nome)
{
    return QStringLiteral("Deseja realmente excluir esta impressora ") + nome + QStringLiteral(" ?");
}

TDMConf *ObterDMConf()
{
    // The menu dataset is registered only when the module is made, so later calls do not replace a
    // registration made elsewhere in the meantime.
    if (!g_dmconf) {
        g_dmconf = std::make_unique<TDMConf>();
        g_dmconf->QMenu.nome = QStringLiteral("QMenu");
        DefinirMenuPermissoes(&g_dmconf->QMenu);
    }
    DMConf = g_dmconf.get();
    return DMConf;
}

void CarregarConfiguracaoEmpresa(int empresa)
{
    ObterDMConf()->CarregarEmpresa(empresa);
}

void LiberarDMConf()
{
    // The rights routines must let go of QMenu before reset destroys it, or they would keep a
    // dangling pointer. A different dataset registered there is left alone.
    if (g_dmconf && MenuPermissoes() == &g_dmconf->QMenu) DefinirMenuPermissoes(nullptr);
    DMConf = nullptr;
    g_dmconf.reset();
}
