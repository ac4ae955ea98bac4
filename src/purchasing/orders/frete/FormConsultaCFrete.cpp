/*
 * Shows a query window for freight bills: one tab of filters, one with the bills found and, below
 * them, the invoices and instalments of the current bill. Selecionar turns the inputs into a
 * statement, reopens the main data set and switches to the result tab. Each move in the main list
 * runs mostrarDetalhes, which reopens the two detail sets with that bill's code. Exportar works on
 * the main list as it stands, so a selection must have been made before it. The window also keeps
 * a global pointer to itself, set at the end of construction and cleared on destruction.
 */
#include "purchasing/orders/frete/FormConsultaCFrete.h"

#include "purchasing/orders/frete/ConsultaConhecimentoFrete.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/FrameValorMinMax.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// report grids: the even rows, when not selected, in RGB(204, 204, 153)
class TPintorLinhasConsultaCFrete : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &i) const override
    {
        // Rows count from 0, so indexes 1, 3 and 5 are painted, the second, fourth and sixth on
        // screen. The fill comes before the base painting, which would otherwise be covered by it.
        // A selected row is left out to keep its highlight.
        if ((i.row() + 1) % 2 == 0 && !(opcao.state & QStyle::State_Selected)) p->fillRect(opcao.rect, QColor(204, 204, 153));
        QStyledItemDelegate::paint(p, opcao, i);
    }
};

} // namespace

// Builds the two tabs, binds the grids to their data sets and connects lookups and buttons. The
// data sets must exist before the grids are bound to them.
TFormConsultaCFrete::TFormConsultaCFrete(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaCFrete"));
    // Closing the window destroys it, so nobody may keep using a pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Consultar Conhecimento de Frete"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("CONSULTAR CONHECIMENTO DE FRETE [v15.07.27.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os conhecimentos"},
                                           {"tbExportar", "Exportar", "Exporta a lista"}, BotaoAjuda, BotaoSair}));
    // The buttons are fetched by the name given to them in the bar, so a name changed there must
    // be changed here too.
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    // ---- "Filtros"
    auto *filtros = new QWidget;
    PageControl->addTab(filtros, QStringLiteral("Filtros"));
    auto *g = new QGridLayout(filtros);
    // Creates an input with its object name; the read-only ones show the description found for a
    // code.
    auto edit = [filtros](const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(filtros);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    auto botao = [filtros](const char *nome) {
        auto *b = new QPushButton(QStringLiteral("..."), filtros);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // Puts a label in column 0 and the inputs side by side in column 1 of the given row.
    auto linha = [g, filtros](int l, const QString &rotulo, const QList<QWidget *> &ws) {
        g->addWidget(new QLabel(rotulo, filtros), l, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws) h->addWidget(w);
        g->addLayout(h, l, 1);
    };
    EditOperacao = edit("EditOperacao");
    BtnOperacao = botao("BtnOperacao");
    EditOperacaoDes = edit("EditOperacaoDes", true);
    linha(0, QStringLiteral("Operação"), {EditOperacao, BtnOperacao, EditOperacaoDes});
    EditFornecedor = edit("EditFornecedor");
    BtnFornecedor = botao("BtnFornecedor");
    EditFornecedorDes = edit("EditFornecedorDes", true);
    linha(1, QStringLiteral("Fornecedor"), {EditFornecedor, BtnFornecedor, EditFornecedorDes});
    EditRemetente = edit("EditRemetente");
    BtnRemetente = botao("BtnRemetente");
    EditRemetenteDes = edit("EditRemetenteDes", true);
    linha(2, QStringLiteral("Remetente"), {EditRemetente, BtnRemetente, EditRemetenteDes});
    EditCFOP = edit("EditCFOP");
    // A CFOP code has four digits.
    EditCFOP->setMaxLength(4);
    BtnCFOP = botao("BtnCFOP");
    EditCFOPDes = edit("EditCFOPDes", true);
    linha(3, QStringLiteral("CFOP"), {EditCFOP, BtnCFOP, EditCFOPDes});
    EditNumero = edit("EditNumero");
    EditSerie = edit("EditSerie");
    EditSubSerie = edit("EditSubSerie");
    linha(4, QStringLiteral("Número"), {EditNumero, new QLabel(QStringLiteral("Série"), filtros), EditSerie, new QLabel(QStringLiteral("Sub-série"), filtros),
                                        EditSubSerie});
    // Today comes from the server, so a wrong clock on this machine does not shift the default
    // period. Both ends start on the same day.
    const QDate hoje = DataHoraServidor().date();
    DataIni = new QDateEdit(hoje, filtros);
    DataFim = new QDateEdit(hoje, filtros);
    for (QDateEdit *d : {DataIni, DataFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim->setObjectName(QStringLiteral("DataFim"));
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    ComboTipoData = new QComboBox(filtros);
    ComboTipoData->setObjectName(QStringLiteral("ComboTipoData"));
    // Selecionar reads index 1 as the emission date, so these two items must keep their order.
    ComboTipoData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão")});
    linha(5, QStringLiteral("Data"), {DataIni, DataFim, CheckQualquerData, ComboTipoData});
    FrameValor = new TFrameValorMinMax(filtros);
    FrameValor->setObjectName(QStringLiteral("FrameValor"));
    // This range applies to the value of the invoices carried, cfrete_valornotas, not to the
    // freight charged.
    linha(6, QStringLiteral("Valor das Notas"), {FrameValor});
    ComboOrdem = new QComboBox(filtros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    // The positions are the indexes of the list of order columns in SQLConsultaCFrete: 0 launch, 1
    // emission, 2 number, 3 invoices' value. A new item needs its column there in the same place.
    ComboOrdem->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Número"), QStringLiteral("Valor")});
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    CheckCrescente->setChecked(true);
    linha(7, QStringLiteral("Ordenar por"), {ComboOrdem, CheckCrescente});
    // The row after the last filter takes the spare height, so the inputs stay together at the
    // top.
    g->setRowStretch(8, 1);

    // ---- "Resultado"
    m_cfrete = std::make_unique<TDataSet>();
    m_nf = std::make_unique<TDataSet>(SQLNotasConsultaCFrete());
    m_cfpg = std::make_unique<TDataSet>(SQLParcelasConsultaCFrete());
    auto *resultado = new QWidget;
    PageControl->addTab(resultado, QStringLiteral("Resultado"));
    auto *vr = new QVBoxLayout(resultado);
    GridCFrete = new QTableView(resultado);
    GridCFrete->setObjectName(QStringLiteral("GridCFrete"));
    // The names are those of the select list in SQLConsultaCFrete, where t_ marks the carrier's
    // columns and r_ the sender's. A renamed alias has to be changed in both places.
    VincularGrade(GridCFrete, new TFonteDados(m_cfrete.get(), this),
                  {{QStringLiteral("cfrete_id"), QStringLiteral("Código"), 60},
                   {QStringLiteral("cfrete_conhecimento"), QStringLiteral("Número"), 70},
                   {QStringLiteral("cfrete_dlan"), QStringLiteral("Dt. Cad."), 80},
                   {QStringLiteral("cfrete_demi"), QStringLiteral("Dt. Emi."), 80},
                   {QStringLiteral("cfrete_fornecedor_cod"), QStringLiteral("Cód. Transp."), 70},
                   {QStringLiteral("t_pardes"), QStringLiteral("Descrição Transp."), 200},
                   {QStringLiteral("t_parfan"), QStringLiteral("Fantasia Transp."), 120},
                   {QStringLiteral("cfrete_remetente_cod"), QStringLiteral("Cód. Remet."), 70},
                   {QStringLiteral("r_pardes"), QStringLiteral("Descrição Remet."), 200},
                   {QStringLiteral("r_parfan"), QStringLiteral("Fantasia Remet."), 120},
                   {QStringLiteral("cfrete_valornotas"), QStringLiteral("Valor Notas"), 90}});
    vr->addWidget(GridCFrete, 2);
    auto *baixo = new QTabWidget(resultado);
    baixo->setObjectName(QStringLiteral("PageControlDetalhe"));
    GridNF = new QTableView(baixo);
    GridNF->setObjectName(QStringLiteral("GridNF"));
    // Fed by SQLNotasConsultaCFrete. The company column nfempparcod is selected there but not
    // shown here.
    VincularGrade(GridNF, new TFonteDados(m_nf.get(), this),
                  {{QStringLiteral("nfcod"), QStringLiteral("Código"), 60}, {QStringLiteral("nfnum"), QStringLiteral("Número"), 70},
                   {QStringLiteral("nfserie"), QStringLiteral("Série"), 40}, {QStringLiteral("nfparcod"), QStringLiteral("Parceiro"), 60},
                   {QStringLiteral("pardes"), QStringLiteral("Razão"), 200}, {QStringLiteral("nfvl"), QStringLiteral("Valor"), 90}});
    baixo->addTab(GridNF, QStringLiteral("Notas Fiscais"));
    GridCFPg = new QTableView(baixo);
    GridCFPg->setObjectName(QStringLiteral("GridCFPg"));
    VincularGrade(GridCFPg, new TFonteDados(m_cfpg.get(), this),
                  {{QStringLiteral("cfpgcod"), QStringLiteral("Parcela"), 50}, {QStringLiteral("cfpgdvenc"), QStringLiteral("Vencimento"), 80},
                   {QStringLiteral("cfpgtccod"), QStringLiteral("Cobrança"), 60}, {QStringLiteral("tcdes"), QStringLiteral("Descrição"), 150},
                   {QStringLiteral("cfpgv"), QStringLiteral("Valor"), 90}});
    baixo->addTab(GridCFPg, QStringLiteral("Financeiro"));
    vr->addWidget(baixo, 1);
    for (QTableView *t : {GridCFrete, GridNF, GridCFPg}) {
        new TGridCustomizado(t);
        // A view does not take ownership of its delegate, so the grid is given as parent and
        // deletes it.
        t->setItemDelegate(new TPintorLinhasConsultaCFrete(t));
    }
    // Keeps the details on the current bill: when the main list moves to another row, both lower
    // grids are reopened.
    m_cfrete->aposRolar = [this](TDataSet &) { mostrarDetalhes(); };

    // ---- lookups
    VincularLookupCodigo(EditOperacao, BtnOperacao, QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0"),
                         QStringLiteral("select opnfcod as \"Código\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnfdes like :0 order by 2"),
                         {EditOperacaoDes});
    // Shared by the carrier and the sender. The join with forn means that only parties registered
    // there are found in either input.
    const QString forn = QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod = :0");
    const QString fornLista = QStringLiteral("select forparcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\" from par join forn "
                                             "on forparcod = parcod where pardes like :0 order by pardes");
    VincularLookupCodigo(EditFornecedor, BtnFornecedor, forn, fornLista, {EditFornecedorDes});
    VincularLookupCodigo(EditRemetente, BtnRemetente, forn, fornLista, {EditRemetenteDes});
    // The code is bound as text, because cfop codes are filtered as text in SQLConsultaCFrete. The
    // description is cast to varchar for the like.
    VincularLookupCodigo(EditCFOP, BtnCFOP, QStringLiteral("select cfopdes from cfop where cfopcod = :0"),
                         QStringLiteral("select cfopcod as \"Código\", cfopdes as \"Descrição\" from cfop where cast(cfopdes as varchar(254)) like :0 "
                                        "order by cfopcod"),
                         {EditCFOPDes});
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { Selecionar(); });
    // Wrapped because Exportar does not catch exceptions itself, and one must not leave a Qt slot.
    connect(tbExportar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Set last, so the global never points to a window still being built.
    FormConsultaCFrete = this;
}

TFormConsultaCFrete::~TFormConsultaCFrete()
{
    // A second window may have taken over the global since; only the window it points to may clear
    // it.
    if (FormConsultaCFrete == this) FormConsultaCFrete = nullptr;
}

// Runs the query with the current filters; true when the result is shown. On an Excecao from the
// filters or the main query the message appears, the filter tab stays in front and the answer is
// false.
bool TFormConsultaCFrete::Selecionar()
{
    try {
        TFiltroConsultaCFrete f;
        // An empty input converts to 0, which SQLConsultaCFrete takes as no filter.
        f.operacao = EditOperacao->text().toInt();
        f.fornecedor = EditFornecedor->text().toInt();
        f.remetente = EditRemetente->text().toInt();
        f.cfop = EditCFOP->text();
        f.numero = EditNumero->text().toInt();
        // The series is compared for equality, so it is raised to capitals first: "a1" finds "A1"
        // and not "a1".
        f.serie = EditSerie->text().toUpper();
        f.subserie = EditSubSerie->text().toUpper();
        f.qualquerData = CheckQualquerData->isChecked();
        f.porEmissao = ComboTipoData->currentIndex() == 1;
        f.inicio = DataIni->date();
        f.fim = DataFim->date();
        // The range frame builds its own condition with its values; SQLConsultaCFrete joins it to
        // the rest. It is built before the main set is closed, so an Excecao raised here leaves
        // the previous result open.
        f.valorNotas = FrameValor->GerarCondicao(QStringLiteral("cfrete_valornotas"), TFrameValorMinMax::ValorDecimal);
        f.ordem = ComboOrdem->currentIndex();
        f.crescente = CheckCrescente->isChecked();
        const TFiltroSQL s = SQLConsultaCFrete(f);
        // The set is closed before it gets a new statement, and the values are given after the
        // text they belong to and before opening.
        m_cfrete->fechar();
        m_cfrete->definirSQL(s.sql);
        m_cfrete->definirParametros(s.valores);
        m_cfrete->abrir();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Called here as well, so that a result without rows also refreshes the details instead of
    // leaving those of the earlier selection.
    mostrarDetalhes();
    PageControl->setCurrentIndex(1);
    return true;
}

// Reopens both detail sets for the current bill. It runs after a selection and on each move in the
// list, so it must cope with a closed or empty main set.
void TFormConsultaCFrete::mostrarDetalhes()
{
    // The field is read only when the main set is open and has a row; otherwise 0 stands for no
    // bill.
    const QVariant id = m_cfrete->ativo() && !m_cfrete->vazio() ? m_cfrete->campo(QStringLiteral("cfrete_id")).valor() : QVariant(0);
    for (TDataSet *ds : {m_nf.get(), m_cfpg.get()}) {
        ds->fechar();
        // Each statement has the single parameter :0. It is replaced while the set is closed, so
        // the opening that follows reads the new bill's rows.
        ds->definirParametros(QVariantList{id});
        ds->abrir();
    }
}

// Exports the bills of the main list; the invoices and instalments below are not included. An
// empty nomeBase means the standard name built from the window's subject, while a caller may pass
// its own.
void TFormConsultaCFrete::Exportar(const QString &nomeBase)
{
    // Before the first selection the set is not open, and after one without matches it has no
    // rows; both give the same message.
    if (!m_cfrete->ativo() || m_cfrete->vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The source refers to the main set instead of being handed its ownership, and it lives only
    // until this call returns.
    TFonteDataSet fonte(*m_cfrete);
    ExportarDados(fonte, nomeBase.isEmpty() ? NomeBaseExportacao(QStringLiteral("Consulta de conhecimento de frete")) : nomeBase);
}
