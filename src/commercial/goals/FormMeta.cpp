/*
 * A goal window that serves several menu entries, each with its own pair of group level and item
 * dimension. The constructor builds the controls but leaves the window inactive; ConfigurarTipos
 * then stores the pair and loads it, and must be called before the window can be used.
 * TFormMetaBase drives the flow, and the overrides here supply the group and item queries, the
 * checks before saving, the defaults of a new goal and the prize field.
 */
#include "commercial/goals/FormMeta.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/CompCtrl.h"
#include "framework/session/Sessao.h"
#include "shell/RegistroRotinas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

TFormMeta::TFormMeta(QWidget *pai)
    : TFormMetaBase(TItensMeta::Medidas, QStringLiteral("Administração de Metas"), QStringLiteral("ADMINISTRAÇÃO DE METAS [v17.09.29.01]"), false, pai)
{
    setObjectName(QStringLiteral("FormMeta"));
    GridGrupo->setObjectName(QStringLiteral("DBGridGrupo"));
    LinhaCabecalho->addWidget(new QLabel(QStringLiteral("Valor Prêmio"), corpo()));
    EditValorPremio = new QLineEdit(corpo());
    EditValorPremio->setObjectName(QStringLiteral("EditValorPremio"));
    TCompCtrl::Create(EditValorPremio)->SomenteValorDecimal();
    LinhaCabecalho->addWidget(EditValorPremio);
    // Positions count here: colunaRepetivel accepts columns 2 to 5, which are Valor, Qtde, Peso
    // and Litro in this list. A column inserted before them shifts that range.
    definirColunas({{QStringLiteral("Código"), kColunaCodigo, false},
                    {QStringLiteral("Descrição"), kColunaDescricao, false},
                    {QStringLiteral("Valor"), cimVl},
                    {QStringLiteral("Qtde"), cimQt},
                    {QStringLiteral("Peso"), cimPeso},
                    {QStringLiteral("Litro"), cimLitro}});
    resize(1000, 600);
    // While the base constructor runs, virtual calls do not reach this class, so the override is
    // called here, once EditValorPremio exists. With m_configurado still false it disables the new
    // and search buttons.
    atualizarControles();
}

void TFormMeta::ConfigurarTipos(TipoGrupoMeta grupo, TipoItemMeta item, bool mostrarGrupos, int filtroEmpresa)
{
    m_grupo = grupo;
    m_item = item;
    m_empresaFiltro = filtroEmpresa;
    m_configurado = true;
    GroupGrupo->setTitle(DefinicaoGrupoMeta(grupo).texto);
    GroupItem->setTitle(DefinicaoItemMeta(item).texto);
    GroupGrupo->setVisible(mostrarGrupos);
    // Loading comes last because lerGrupos and lerItens work from the fields set above.
    MostrarMeta(0);
}

QList<TGrupoMeta> TFormMeta::lerGrupos() const
{
    // Until the kinds are set, the default values of m_grupo and m_item are no real choice, so no
    // groups are read.
    if (!m_configurado) return {};
    const TDefinicaoGrupoMeta &g = DefinicaoGrupoMeta(m_grupo);
    // the company's restriction is a fixed text with its value bound
    const QString filtro = m_empresaFiltro > 0 ? QStringLiteral(" and ") + g.chave + QStringLiteral("  = :1") : QString();
    QList<TGrupoMeta> r;
    // The goal code is :0 and the company :1. The second value is added under the same condition
    // as the filter text, so the number of values always matches the parameters.
    QVariantList valores{m_cab.codigo};
    if (m_empresaFiltro > 0) valores << m_empresaFiltro;
    auto q = AbrirConsulta(MontarSQLGrupos(m_grupo, filtro), valores);
    for (; !q->eof(); q->proximo()) r << TGrupoMeta{q->inteiro(QStringLiteral("grupocod")), q->texto(QStringLiteral("grupodes"))};
    return r;
}

QList<TItemMeta> TFormMeta::lerItens(int meta, int grupo) const { return LerItensMembroMeta(m_grupo, m_item, meta, grupo); }

void TFormMeta::validarGravacao()
{
    if (!m_itens.algumComObjetivo()) throw Excecao(QStringLiteral("Informe os dados de pelo menos um item."));
    // Only the row being edited is checked here, and the check is skipped when no row is current.
    if (const TItemMeta *i = m_modelo->linha(DBGridItem->currentIndex().row())) ValidarMedidasItemMeta(*i);
    Decimal premio;
    // A text that cannot be read as a number, including an empty field, saves the goal without a
    // prize instead of refusing the save.
    m_cab.valorPremio = Decimal::tentarLer(EditValorPremio->text().trimmed(), premio) ? std::optional<Decimal>(premio) : std::nullopt;
}

void TFormMeta::padroesNovaMeta(TCabecalhoMeta &c) const
{
    const QDate hoje = DataHoraServidor().date();
    c.inicio = hoje;
    c.fim = hoje;
    c.status = QStringLiteral("A");
}

// The two captions of the current kinds are bound as values, which ties the search to this
// window's pair. The limit is appended as text, so SQLPesquisaMeta() has to end where a limit
// clause can follow.
QString TFormMeta::sqlPesquisa(QVariantList &valores) const
{
    valores = {DefinicaoGrupoMeta(m_grupo).texto, DefinicaoItemMeta(m_item).texto};
    return SQLPesquisaMeta() + QStringLiteral(" limit 200");
}

void TFormMeta::aposMostrar()
{
    // A goal without a prize shows an empty field and not 0,00, and validarGravacao turns the
    // empty field back into no prize.
    EditValorPremio->setText(m_cab.valorPremio ? m_cab.valorPremio->paraTextoBR(2, false) : QString());
}

void TFormMeta::atualizarControles()
{
    // The base sets the buttons first; the lines below then narrow its result, so the order cannot
    // be swapped.
    TFormMetaBase::atualizarControles();
    // a window opened without its kinds (no menu entry of its own) offers nothing to do
    if (!m_configurado) {
        tbNovo->setEnabled(false);
        tbBuscar->setEnabled(false);
    }
    EditValorPremio->setEnabled(estado() != Estado::Consulta);
}

void RegistrarFormMeta()
{
    // The cast holds because RegistrarRotina is given TFormMeta as the window type of the same
    // entry.
    RegistrarRotina<TFormMeta>(QStringLiteral("formmetarcadistri"), [](QWidget *j) {
        static_cast<TFormMeta *>(j)->ConfigurarTipos(tgmVendedor, timDistribuicao, true);
    });
    RegistrarRotina<TFormMeta>(QStringLiteral("formmetaemprca"), [](QWidget *j) {
        // The group list is hidden and limited to one company. EmpresaAtual is read when this
        // function runs for a window, not when the entry is registered.
        static_cast<TFormMeta *>(j)->ConfigurarTipos(tgmEmpresa, timVendedor, false, EmpresaAtual);
    });
    RegistrarRotina<TFormMeta>(QStringLiteral("formmetarcacat"), [](QWidget *j) {
        static_cast<TFormMeta *>(j)->ConfigurarTipos(tgmVendedor, timCategoria, true);
    });
}
