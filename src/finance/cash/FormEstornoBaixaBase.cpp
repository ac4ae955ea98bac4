/*
 * Builds the common window for reversals: filters, a grid with a mark column, a total and the
 * action button. Selecionar turns the filters into conditions, joins them to the list query and
 * opens it in Lista, which then holds the rows and marks shared by the other methods. Derived
 * windows adapt it by overriding the query, its values, the editable columns and the captions, and
 * they implement Estornar, normally by passing a function to ExecutarSobreMarcados. The button
 * stays disabled until a selection returns rows, and the total is recalculated after each
 * selection, marking or action.
 */
#include "finance/cash/FormEstornoBaixaBase.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// A virtual call made while this constructor runs would not reach a derived override. That is why
// AplicarLado is not called here: derived constructors call it themselves, after creating their
// own controls.
TFormEstornoBaixaBase::TFormEstornoBaixaBase(const QString &objeto, bool comValesNoReceber, QWidget *pai)
    : TFormBase(pai), m_comVales(comValesNoReceber)
{
    setObjectName(objeto);
    setAttribute(Qt::WA_DeleteOnClose);
    Lista.Q.nome = QStringLiteral("QueryDoc");
    // Both ends of the period start on the database's date, not the workstation's.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    PanelTitulo = new QLabel(corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    tbGravar = new QPushButton(QStringLiteral("&Estornar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    // There is nothing to reverse until Selecionar has brought rows.
    tbGravar->setEnabled(false);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    // "A&juda": shown by the windows whose toolbar has it
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbAjuda->hide();
    topo->addWidget(PanelTitulo, 1);
    for (QPushButton *b : {tbGravar, bbSelecionar, tbAjuda, tbSair}) topo->addWidget(b);
    LigarBotaoAjuda(this);
    layout->addLayout(topo);

    auto *filtro = new QGridLayout;
    filtro->setVerticalSpacing(2);
    ComboData = new QComboBox(corpo());
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The order is part of the contract: Selecionar passes the chosen index as the date type, and
    // derived windows preselect or remove items by number. New items belong at the end.
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento"), QStringLiteral("Dt. Pagamento"), QStringLiteral("Dt. Baixa")});
    DtIni = DataFiltro(QStringLiteral("DtIni"), corpo(), hoje);
    DtFim = DataFiltro(QStringLiteral("DtFim"), corpo(), hoje);
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), corpo(), false, 70);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), corpo(), true);
    EditParCod = EditFiltro(QStringLiteral("EditParCod"), corpo(), false, 70);
    EditParDes = EditFiltro(QStringLiteral("EditParDes"), corpo(), true);
    EditDoc = EditFiltro(QStringLiteral("EditDoc"), corpo());
    EditNF = EditFiltro(QStringLiteral("EditNF"), corpo());
    EditNN = EditFiltro(QStringLiteral("EditNN"), corpo());
    EditValor = EditFiltro(QStringLiteral("EditValor"), corpo());
    EditObs = EditFiltro(QStringLiteral("EditObs"), corpo());
    const auto linha = [](std::initializer_list<QWidget *> ws) { return LinhaControles(ws); };
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    filtro->addWidget(rotulo("Período"), 0, 0);
    filtro->addLayout(linha({ComboData, DtIni, DtFim, CheckQualquerData}), 0, 1);
    filtro->addWidget(rotulo("Tipo de cobrança"), 0, 2);
    filtro->addLayout(linha({EditTCCod, EditTCDes}), 0, 3);
    filtro->addWidget(rotulo("Devedor"), 1, 0);
    filtro->addLayout(linha({EditParCod, EditParDes}), 1, 1);
    // Labels are kept beside their fields so that OcultarFiltrosCobranca can hide both and leave
    // no orphan caption.
    m_filtrosCobranca = {rotulo("N.Número"), EditNN, rotulo("Valor"), EditValor, rotulo("Obs."), EditObs};
    filtro->addLayout(LinhaControles(QList<QWidget *>{rotulo("Doc/Cheque"), EditDoc, rotulo("Nota Fiscal"), EditNF} + m_filtrosCobranca), 2, 0, 1, 4);
    layout->addLayout(filtro);
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(DBGrid1, 1);
    LabelTotal = new QLabel(corpo());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    layout->addWidget(LabelTotal);
    ProgressBar1 = BarraProgressoMarcacao(QStringLiteral("ProgressBar1"), corpo(), Lista);
    layout->addWidget(ProgressBar1);

    m_fonte = new TFonteDados(&Lista.Q, this);
    // The mark has to stay at index 0, which the header click, the mark column setup and the
    // header text all use. A derived window may replace these columns as long as it keeps that
    // position.
    VincularGrade(DBGrid1, m_fonte,
                  {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("doctipo"), QStringLiteral("Tipo")},
                   {QStringLiteral("docdlan"), QStringLiteral("Dt.Emissão")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                   {QStringLiteral("dtconciliacao"), QStringLiteral("Dt. Estorno")}, {QStringLiteral("pardes"), QStringLiteral("Devedor"), 180},
                   {QStringLiteral("cob"), QStringLiteral("Cob")}, {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")},
                   {QStringLiteral("docnn"), QStringLiteral("N.Número")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                   {QStringLiteral("docdescb"), QStringLiteral("Desc.B")}, {QStringLiteral("docjurosb"), QStringLiteral("Juros.B")},
                   {QStringLiteral("docmultab"), QStringLiteral("Multa.B")}, {QStringLiteral("valor_pag"), QStringLiteral("Valor.Pag")},
                   {QStringLiteral("docdpag"), QStringLiteral("D.Pag")}, {QStringLiteral("dias_atraso"), QStringLiteral("Dias.Atraso")},
                   {QStringLiteral("docnum"), QStringLiteral("Documento")}, {QStringLiteral("docbancod"), QStringLiteral("Cód.Banco")},
                   {QStringLiteral("banco"), QStringLiteral("Banco")}, {QStringLiteral("docag"), QStringLiteral("Agência")},
                   {QStringLiteral("doccc"), QStringLiteral("C.Corr")}, {QStringLiteral("doc_conta_id"), QStringLiteral("ID.Conta")},
                   {QStringLiteral("conta"), QStringLiteral("Conta")}, {QStringLiteral("doctccod"), QStringLiteral("ID.Cobrança")},
                   {QStringLiteral("cobranca"), QStringLiteral("Cobrança")}, {QStringLiteral("docsta"), QStringLiteral("Sta")},
                   {QStringLiteral("docdbai"), QStringLiteral("Data da Baixa")}, {QStringLiteral("doccod"), QStringLiteral("Cod.Doc")},
                   {QStringLiteral("docdonocxcod"), QStringLiteral("ID.Caixa")}, {QStringLiteral("cxdes"), QStringLiteral("Caixa")}});
    // Runs when the query has been opened, because the fields depend on the SQL of the derived
    // window. By then the object is complete, so the call to ColunasEditaveis reaches the
    // override.
    Lista.Q.aposAbrir = [this](TDataSet &ds) {
        const QStringList editaveis = ColunasEditaveis();
        // Everything is locked except the mark and the columns the window names: where
        // ColunasEditaveis gives valor_pag, that field and check accept changes and docv does not.
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(c->nome() != QLatin1String("check") && !editaveis.contains(c->nome()));
        // A derived query may lack some of these fields, such as docdescb in the protest list, so
        // each is looked up and skipped when absent.
        for (const char *nome : {"docv", "docdescb", "docjurosb", "docmultab", "valor_pag"})
            if (TCampo *c = ds.localizarCampo(QLatin1String(nome))) c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    };

    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCod, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDes});
    VincularLookupCodigo(EditParCod, nullptr, QStringLiteral("select pardes as Descricao from par where parcod=:0"),
                         QStringLiteral("select parcod as Código,pardes as Descricao, parfan as Fantasia from par where pardes like :0 order by pardes"),
                         {EditParDes});

    protegerAcao(tbGravar, m_direitoAcao);
    // The lambda calls the virtual method at click time, so the derived window's reversal runs.
    connect(tbGravar, &QPushButton::clicked, this, [this] { Estornar(); });
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { DuploClique(i.column()); });
    // A click on the mark's header marks or clears all rows; on other headers it opens a search in
    // that column.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGrid1, coluna, m_tituloBusca, m_naoEncontrado);
    });
    // Space on the mark flips the row once; the mark cell never opens an editor
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(0, [this](int) { MarcarLinha(); }, [this] { MarcarTodas(); });
    resize(1200, 620);
}

// The field and the button's protection are changed together, otherwise the button would keep
// following the right set in the constructor.
void TFormEstornoBaixaBase::definirDireitoAcao(TDireito direito)
{
    m_direitoAcao = direito;
    protegerAcao(tbGravar, direito);
}

// Only the side and the captions change here. Rows already listed stay until the next Selecionar,
// which reads TipoBaixa again.
void TFormEstornoBaixaBase::DefinirTipoBaixa(const QString &lado)
{
    TipoBaixa = lado;
    AplicarLado();
}

void TFormEstornoBaixaBase::Selecionar()
{
    TFiltrosEstorno f;
    f.lado = TipoBaixa;
    f.comVales = m_comVales;
    f.qualquerData = CheckQualquerData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = DtIni->date();
    f.ate = DtFim->date();
    f.cobranca = CodigoCobrancaFiltro(EditTCCod->text());
    // An empty or non-numeric debtor code becomes 0.
    f.devedor = EditParCod->text().trimmed().toInt();
    f.documento = EditDoc->text();
    f.notaFiscal = EditNF->text();
    f.nossoNumero = EditNN->text();
    f.valor = EditValor->text();
    f.obs = EditObs->text();
    TFiltroSQL condicoes = CondicoesDocumentosEstorno(f);
    // Conditions of the derived window come after the common ones. Text and values are appended in
    // the same order, and must be, so that each value meets its own placeholder.
    const TFiltroSQL proprias = CondicoesProprias();
    condicoes.sql += proprias.sql;
    condicoes.valores += proprias.valores;
    // ValoresLista serves the placeholders written in SQLLista, apart from those of the filters,
    // so a window that overrides one has to check the other.
    Lista.Selecionar(SQLLista(), ValoresLista(), condicoes, OrdemLista());
    // A new list starts with no "all marked" state. If the flag stayed true from the previous
    // list, the first header click would clear the marks instead of setting them.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral(" "));
    const bool linhas = !Lista.Q.vazio();
    // Editors open only when there are rows; an empty list also switches to whole-row selection
    // below.
    DBGrid1->setEditTriggers(linhas ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(linhas ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // with rows the mark and the columns the user may change are white; an empty list is all
    // information colour
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) {
        const QStringList editaveis = ColunasEditaveis();
        const QList<TColunaGrade> colunas = m->colunas();
        for (int c = 0; c < colunas.size(); ++c) {
            const bool editavel = colunas[c].campo == QLatin1String("check") || editaveis.contains(colunas[c].campo);
            // The column's own read-only flag is passed back unchanged, so only the colour
            // differs. An invalid QColor() stands for no colour of its own.
            m->definirColunaSomenteLeitura(c, colunas[c].somenteLeitura, !linhas ? CorInfoBk : editavel ? QColor(Qt::white) : QColor());
        }
    }
    tbGravar->setEnabled(linhas);
    AtualizarTotal();
    // Called last, when the rows, the button and the total are already up to date for the derived
    // window.
    AposSelecionar();
}

QVariantList TFormEstornoBaixaBase::ValoresLista() const
{
    return {EmpresaAtual};
}

// Marks the row whichever column was double-clicked; the column number is not used here.
void TFormEstornoBaixaBase::DuploClique(int)
{
    MarcarLinha();
}

QString TFormEstornoBaixaBase::SQLLista() const
{
    return SQLDocumentosEstorno(TipoBaixa, m_comVales);
}

// Runs an action over the marked rows and turns its failures into messages. semMarcados is the
// text for when no row is marked. An action refuses by throwing Excecao, shown with the icon the
// caller chose in tipoRecusa; other standard exceptions are shown as warnings. An action may also
// just return, as when the user answers no.
void TFormEstornoBaixaBase::ExecutarSobreMarcados(const QString &semMarcados, const std::function<void(TDataSet &)> &acao, int tipoRecusa)
{
    if (!Lista.Q.ativo()) return;
    try {
        // Lives only inside the try block, so on an exception it is destroyed before the handler
        // shows its message. Dialogs opened by the action itself appear while it is still in
        // force.
        TControlesDesabilitados congelado(Lista.Q);
        Lista.ComMarcados(semMarcados, acao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tipoRecusa);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after success, refusal and cancellation alike. The state is taken from the list
    // again because the action may have changed it.
    tbGravar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
    AtualizarTotal();
}

void TFormEstornoBaixaBase::MarcarLinha()
{
    if (!Lista.Q.ativo() || Lista.Q.vazio()) return;
    ExecutarTratandoExcecao([this] {
        Lista.MarcarDesmarcar();
        AtualizarTotal();
    });
}

// Alternates between marking and clearing: after a new selection the first call marks all rows and
// shows "X" in the header, the second clears them and the header goes blank.
void TFormEstornoBaixaBase::MarcarTodas()
{
    if (!Lista.Q.ativo()) return;
    m_titulo = !m_titulo;
    ExecutarTratandoExcecao([this] { Lista.MarcarTodos(m_titulo); });
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarTotal();
}

void TFormEstornoBaixaBase::AtualizarTotal()
{
    // CampoTotal is chosen by the derived window; the protest window, for example, totals docv.
    const Decimal total = Lista.Total(CampoTotal());
    LabelTotal->setText(total.paraTextoBR(2));
}

// Meant for derived windows that do not use these filters. The widgets are hidden but not removed,
// so Selecionar can go on reading them.
void TFormEstornoBaixaBase::OcultarFiltrosCobranca()
{
    for (QWidget *w : m_filtrosCobranca) w->hide();
}
