/*
 * The goal and campaign window for wholesale, where a type chosen in cbTipo decides which groups,
 * items and history are read. Changing the type while browsing reloads the groups or leaves the
 * goal shown; during editing the type is locked. Selecting an item fills a sales history panel,
 * with a key that avoids running the same query again. A saved goal can also be copied into a new
 * one, which stays in memory until the user saves it.
 */
#include "commercial/goals/FormMetaAtac.h"

#include "commercial/goals/HistoricoMeta.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TFormMetaAtac::TFormMetaAtac(QWidget *pai)
    : TFormMetaBase(TItensMeta::Atacado, QStringLiteral("Administração de metas / campanhas"),
                    QStringLiteral("ADMINISTRAÇÃO DE METAS / CAMPANHAS [v26.04.01.1]"), true, pai)
{
    setObjectName(QStringLiteral("FormMetaAtac"));
    GridGrupo->setObjectName(QStringLiteral("DBGrid1"));
    GroupGrupo->setTitle(QStringLiteral("Grupo"));
    protegerAcao(tbCopiar, TDireito::Incluir);
    LinhaCabecalho->addWidget(new QLabel(QStringLiteral("Tipo"), corpo()));
    cbTipo = new QComboBox(corpo());
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItems(CaptionsTipoMetaAtacado());
    LinhaCabecalho->addWidget(cbTipo);
    auto *legenda = new QLabel(QStringLiteral("  V = Valor / P = Percentual"), GroupItem);
    ItemTopo->insertWidget(0, legenda);
    // After the code and description come three sets of type, target and prize: for value, for
    // product and for customer positions. Titles repeat between the sets, so only the cim
    // constants tell the columns apart.
    definirColunas({{QStringLiteral("Código"), kColunaCodigo, false},
                    {QStringLiteral("Descrição"), kColunaDescricao, false},
                    {QStringLiteral("Tipo"), cimVlTipo},
                    {QStringLiteral("Valor"), cimVl},
                    {QStringLiteral("Prêmio"), cimVlPremio},
                    {QStringLiteral("Tipo"), cimPosProTipo},
                    {QStringLiteral("Pos.Produto"), cimPosPro},
                    {QStringLiteral("Prêmio"), cimPosProPremio},
                    {QStringLiteral("Tipo"), cimPosCliTipo},
                    {QStringLiteral("Pos.Cliente"), cimPosCli},
                    {QStringLiteral("Prêmio"), cimPosCliPremio}});
    LabelHistorico = new QLabel(QStringLiteral("  Informações referentes aos ultimo mese de venda do Item selecionado   "), corpo());
    LayoutCorpo->addWidget(LabelHistorico);
    DBGridGrupo = new QTableView(corpo());
    DBGridGrupo->setObjectName(QStringLiteral("DBGridGrupo"));
    DBGridGrupo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridGrupo->verticalHeader()->hide();
    DBGridGrupo->setMaximumHeight(90);
    // The headings come from ColunasHistoricoMeta(), the same list that itemSelecionado walks to
    // fill the rows, so titles and values stay aligned when a column is added.
    m_historico = new QStandardItemModel(0, int(ColunasHistoricoMeta().size()), this);
    QStringList titulos;
    for (const TColunaHistoricoMeta &c : ColunasHistoricoMeta()) titulos << c.titulo;
    m_historico->setHorizontalHeaderLabels(titulos);
    DBGridGrupo->setModel(m_historico);
    LayoutCorpo->addWidget(DBGridGrupo);

    connect(tbCopiar, &QToolButton::clicked, this, [this] { criarCopiaDeMeta(1); });
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (estado() != Estado::Consulta) return;
        // another type: the goal shown (of the former type) is left
        if (m_cab.codigo > 0 && TipoDaMetaAtacado(m_cab.grupo, m_cab.item, tipo()) != tipo()) {
            MostrarMeta(0);
            return;
        }
        // Reached when no goal is open or the open one still fits the type; only the group list
        // has to follow the new choice.
        recarregarGrupos();
    });
    connect(DataFim, &QDateEdit::dateChanged, this, [this] { atualizarNumeroDias(); });
    connect(DataInicio, &QDateEdit::dateChanged, this, [this] { atualizarNumeroDias(); });
    resize(1200, 690);
    // Showing the empty goal comes last because aposMostrar uses m_historico and cbTipo, which
    // must exist by then.
    MostrarMeta(0);
}

// The list index is the enum value, so CaptionsTipoMetaAtacado() must keep the order of
// TipoMetaAtacado. With no selection Qt gives -1, which max raises to 0, the first type.
TipoMetaAtacado TFormMetaAtac::tipo() const { return TipoMetaAtacado(std::max(0, cbTipo ? cbTipo->currentIndex() : 0)); }

QList<TGrupoMeta> TFormMetaAtac::lerGrupos() const { return LerGruposMetaAtacado(tipo(), EmpresaAtual); }

QList<TItemMeta> TFormMetaAtac::lerItens(int meta, int grupo) const { return LerItensMembroMetaAtacado(tipo(), meta, grupo); }

// Items appear for a saved goal or while a new one is being entered, since a new goal still has
// code 0.
bool TFormMetaAtac::mostraItens() const { return m_cab.codigo > 0 || estado() == Estado::Insercao; }

void TFormMetaAtac::validarGravacao()
{
    if (const TItemMeta *i = m_modelo->linha(DBGridItem->currentIndex().row())) ValidarTiposItemMetaAtacado(*i);
}

// The validity runs from the first day of the current month to today: opened on the 17th, it
// proposes the 1st to the 17th.
void TFormMetaAtac::padroesNovaMeta(TCabecalhoMeta &c) const
{
    const QDate hoje = DataHoraServidor().date();
    c.inicio = QDate(hoje.year(), hoje.month(), 1);
    c.fim = hoje;
    c.status = QStringLiteral("A");
}

// No fixed values go with this statement; its one parameter, :0, is the pattern compared with the
// description.
QString TFormMetaAtac::sqlPesquisa(QVariantList &valores) const
{
    valores.clear();
    return QStringLiteral("select metacod, metades from meta where metades like :0 order by metades limit 200");
}

void TFormMetaAtac::aposMostrar()
{
    if (m_cab.codigo > 0) {
        // Without the blocker, setting the index would fire currentIndexChanged, and its handler
        // would reload the groups or even leave the goal that is just being shown.
        const QSignalBlocker b(cbTipo);
        cbTipo->setCurrentIndex(TipoDaMetaAtacado(m_cab.grupo, m_cab.item, tipo()));
    }
    // Forgetting the key makes the next selection run the query, even for the same item and dates,
    // because the panel is emptied here.
    m_chaveHistorico.clear();
    m_historico->removeRows(0, m_historico->rowCount());
}

void TFormMetaAtac::atualizarControles()
{
    TFormMetaBase::atualizarControles();
    cbTipo->setEnabled(estado() == Estado::Consulta);
    tbCopiar->setEnabled(estado() == Estado::Consulta && m_cab.codigo > 0);
}

void TFormMetaAtac::atualizarNumeroDias()
{
    // While browsing, the number of days belongs to the goal loaded; recalculating when its dates
    // are put in the fields would overwrite it.
    if (estado() == Estado::Consulta) return;
    // This is the difference between the dates: the 1st to the 31st gives 30, the same day gives
    // 0, and an end before the start gives a negative number.
    EditNumeroDias->setText(QString::number(DataInicio->date().daysTo(DataFim->date())));
}

void TFormMetaAtac::criarCopiaDeMeta(int modo)
{
    if (!exigirDireito(TDireito::Incluir) || estado() != Estado::Consulta || m_cab.codigo <= 0) return;
    // The header is copied by value and the items are read before Novo(), because afterwards m_cab
    // belongs to the new goal.
    const TCabecalhoMeta origem = m_cab;
    const QList<TItemMeta> itens = LerItensGravadosMeta(origem.codigo, TItensMeta::Atacado);
    Novo();
    // If Novo() did not reach insertion, nothing is copied, so the goal on screen is not altered.
    if (estado() != Estado::Insercao) return;
    // every column of the source but the key and the validity, which take the new-goal defaults
    m_cab.numeroDias = origem.numeroDias;
    m_cab.tipoPremio = origem.tipoPremio;
    m_cab.valorPremio = origem.valorPremio;
    m_cab.descricao = modo == 1 ? origem.descricao + QStringLiteral(" - CÓPIA") : origem.descricao;
    m_cab.status = QStringLiteral("A");
    mostrarControles(m_cab);
    // The items go into memory only; the model is then reloaded to show them, and the history is
    // refreshed for whichever row is current.
    m_itens.copiarDe(itens);
    m_modelo->recarregar();
    itemSelecionado();
}

void TFormMetaAtac::itemSelecionado()
{
    const TItemMeta *i = m_modelo ? m_modelo->linha(DBGridItem->currentIndex().row()) : nullptr;
    const QDate ini = DataInicio->date(), fim = DataFim->date();
    if (!i || !ini.isValid() || !fim.isValid()) return;
    const TParametrosHistoricoMeta p = ParametrosHistoricoMeta(tipo(), membroAtual(), i->item, EmpresaAtual, ini, fim);
    // The key joins type, member, item and both dates, so a change in any of these runs the query
    // again, while returning to the same row does not.
    const QString chave = QStringLiteral("%1/%2/%3/%4/%5").arg(int(p.tipo)).arg(membroAtual()).arg(i->item).arg(ini.toString(Qt::ISODate), fim.toString(Qt::ISODate));
    if (chave == m_chaveHistorico) return;   // the statement runs only when the item changes
    // The key is stored before the query runs. If the query fails, the panel stays empty and the
    // same selection does not repeat the error; another item, or showing a goal again, starts a
    // new attempt.
    m_chaveHistorico = chave;
    m_historico->removeRows(0, m_historico->rowCount());
    try {
        auto q = AbrirConsulta(SQLHistoricoMeta(), ValoresHistoricoMeta(p));
        for (; !q->eof(); q->proximo()) {
            QList<QStandardItem *> linha;
            for (const TColunaHistoricoMeta &c : ColunasHistoricoMeta()) {
                auto *it = new QStandardItem;
                // Columns marked as values are decimals, shown with two places and aligned right.
                // The others are set as integers through DisplayRole, so the model holds a number
                // and not text.
                if (c.valor) {
                    it->setText(q->decimal(c.campo).paraTextoBR(2));
                    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                } else {
                    it->setData(q->valor(c.campo).toLongLong(), Qt::DisplayRole);
                }
                linha << it;
            }
            // The model takes ownership of the items in the row, so they are not deleted here.
            m_historico->appendRow(linha);
        }
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
}
