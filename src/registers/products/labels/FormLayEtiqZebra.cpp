/*
 * Edits a label layout: one layetiq record and its three lists of elements, texts, bar codes and
 * boxes. The lists live in m_elementos; an Inclui method adds what was typed, a Copia method takes
 * a row back for change or removal, and mostrarElementos redraws the grids after each step.
 * Signals of DsCadastro drive the rest: estadoMudou enables the entries and empties the lists for
 * a new layout, registroMudou loads those of the record shown. Saving writes record and lists in
 * one transaction, with m_gravando set so that these signals do not touch the typed elements
 * meanwhile.
 */
#include "registers/products/labels/FormLayEtiqZebra.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *editLayEtiq(QWidget *pai, const char *nome, bool numeros = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(70);
    // With numeros false the entry takes any text, as the bar code type and the one-letter flags
    // need.
    if (numeros) TCompCtrl::Create(e)->SomenteNumeros();
    return e;
}

QComboBox *comboLayEtiq(QWidget *pai, const char *nome, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

// The grids are for reading and for choosing a row by double click. Their content changes only
// through m_elementos, never by typing in a cell.
QTableWidget *gradeLayEtiq(QWidget *pai, const char *nome, const QStringList &colunas)
{
    auto *g = new QTableWidget(0, int(colunas.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return g;
}

// An entry's number; an empty entry takes 0.
int numeroLayEtiq(const QLineEdit *e)
{
    // Text that is not a whole number, or does not fit an int, gives 0 as well.
    return e->text().trimmed().toInt();
}

QString orientacaoLayEtiq(int o)
{
    // A stored value outside the list is shown as its number instead of a name: 7 appears as "7".
    return OrientacoesLayEtiq().value(o, QString::number(o));
}

void preencherLinhaLayEtiq(QTableWidget *g, int linha, const QStringList &celulas)
{
    // The row must already exist, so callers set the row count first. The grid owns the new items
    // and deletes those they replace.
    for (int c = 0; c < celulas.size(); ++c) g->setItem(linha, c, new QTableWidgetItem(celulas[c]));
}

// The page of an element list: the entry group above (its rows in a form) and the list.
QWidget *paginaLayEtiq(QTabWidget *abas, const QString &titulo, QGroupBox *&grupo, const QList<std::pair<const char *, QWidget *>> &entradas,
                       QTableWidget *grade)
{
    // The group and the grid arrive without a parent and are adopted here, so that they are
    // destroyed with the page.
    auto *pagina = new QWidget(abas);
    auto *v = new QVBoxLayout(pagina);
    grupo->setParent(pagina);
    auto *linhas = new QHBoxLayout(grupo);
    QFormLayout *coluna = nullptr;
    for (int i = 0; i < entradas.size(); ++i) {
        // A new column starts at each third entry: nine entries make three columns of three, seven
        // make columns of 3, 3 and 1. The order of the list passed in is therefore the order on
        // screen, downwards first.
        if (i % 3 == 0) {
            coluna = new QFormLayout;
            linhas->addLayout(coluna);
        }
        entradas[i].second->setParent(grupo);
        coluna->addRow(QString::fromUtf8(entradas[i].first), entradas[i].second);
    }
    v->addWidget(grupo);
    grade->setParent(pagina);
    v->addWidget(grade, 1);
    abas->addTab(pagina, titulo);
    return pagina;
}

} // namespace

TFormLayEtiqZebra::TFormLayEtiqZebra(QWidget *pai) : TFormBaseCadastro(QStringLiteral("formlayetiqzebra"), pai)
{
    setObjectName(QStringLiteral("FormLayEtiqZebra"));
    setWindowTitle(QStringLiteral("Layout de Etiqueta Zebra"));
    definirTitulo(QStringLiteral("LAYOUT DE ETIQUETA ZEBRA [v14.05.08.1]"));

    // The company is part of the key: the same lecod can exist in more than one, so both
    // parameters must be set before the query is opened.
    QueryCadastro.definirSQL(QStringLiteral("select * from layetiq where lecod =:0 and leempparcod =:1"));
    QueryCadastro.definirParametro(1, EmpresaAtual);
    QueryCadastro.definirCampo(QStringLiteral("lecod")).definirRotulo(QStringLiteral("Código"));
    // Description, port and view are mandatory; the check runs in gravarEmTransacao, through
    // ValidarObrigatorios. The labels hold accented letters, hence fromUtf8, while the field names
    // are plain Latin.
    for (const auto &[campo, rotulo] : {std::pair{"ledes", "Descrição"}, std::pair{"leporta", "Porta"}, std::pair{"leview", "View"}})
        QueryCadastro.definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(rotulo)).definirObrigatorio(true).definirTamanho(254);
    EditDescricao = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("ledes"), 254);
    EditPorta = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("Porta"), QStringLiteral("leporta"), 254);
    EditView = Painel->adicionarCampo(QStringLiteral("DBEdit3"), QStringLiteral("View"), QStringLiteral("leview"), 254);
    // Not bound to a field: registroMudou sets it from lemodelo and gravarEmTransacao copies its
    // index back. The position in the list is the stored value, so reordering the models would
    // change the meaning of saved layouts.
    ComboModelo = comboLayEtiq(Painel, "cbModelo", ModelosLayEtiq());
    Painel->adicionarLinha(QStringLiteral("Modelo"), {ComboModelo});
    QueryCadastro.definirCampo(QStringLiteral("lecolunas")).definirRotulo(QStringLiteral("Qtde. Colunas"));
    QueryCadastro.definirCampo(QStringLiteral("le_dif_colunas")).definirRotulo(QStringLiteral("Espaço entre Colunas"));
    EditColunas = Painel->adicionarCampo(QStringLiteral("DBEdit4"), QStringLiteral("Qtde. Colunas"), QStringLiteral("lecolunas"));
    EditEspaco = Painel->adicionarCampo(QStringLiteral("DBEdit5"), QStringLiteral("Espaço entre Colunas"), QStringLiteral("le_dif_colunas"));
    for (QLineEdit *e : {EditColunas, EditEspaco}) {
        e->setFixedWidth(70);
        TCompCtrl::Create(e)->SomenteNumeros();
    }

    auto *abas = new QTabWidget(Painel);
    abas->setObjectName(QStringLiteral("PageControl1"));

    gbTextos = new QGroupBox;
    gbTextos->setObjectName(QStringLiteral("gbTextos"));
    // Here too the index is the value kept in the element, so the order of the orientations
    // matters.
    cbOrientacaoIT = comboLayEtiq(gbTextos, "cbOrientacaoIT", OrientacoesLayEtiq());
    // the view's columns to choose from; a column typed by hand is checked when printing
    cbCampoIT = comboLayEtiq(gbTextos, "cbCampoIT");
    cbCampoIT->setEditable(true);
    EditFonte = editLayEtiq(gbTextos, "EditFonte");
    EditMultH = editLayEtiq(gbTextos, "EditMultH");
    EditMultV = editLayEtiq(gbTextos, "EditMultV");
    EditVerticalIT = editLayEtiq(gbTextos, "EditVerticalIT");
    EditHorizontalIT = editLayEtiq(gbTextos, "EditHorizontalIT");
    EditSubFonte = editLayEtiq(gbTextos, "EditSubFonte");
    EditReverso = editLayEtiq(gbTextos, "EditReverso", false);
    EditReverso->setMaxLength(1);
    // The titles follow the order of the cells that mostrarElementos writes, which is not the
    // order of the entries in the form above.
    GridIT = gradeLayEtiq(nullptr, "GridIT",
                          {QStringLiteral("Campo"), QStringLiteral("Orientação"), QStringLiteral("Fonte"), QStringLiteral("Mult. H"),
                           QStringLiteral("Mult. V"), QStringLiteral("Vertical"), QStringLiteral("Horizontal"), QStringLiteral("Sub-Fonte"),
                           QStringLiteral("Reverso")});
    paginaLayEtiq(abas, QStringLiteral("Textos"), gbTextos,
                  {{"Orientação", cbOrientacaoIT}, {"Campo", cbCampoIT}, {"Fonte", EditFonte}, {"Multiplicador H", EditMultH},
                   {"Multiplicador V", EditMultV}, {"Vertical", EditVerticalIT}, {"Horizontal", EditHorizontalIT},
                   {"Sub-Fonte", EditSubFonte}, {"Reverso", EditReverso}},
                  GridIT);

    gbBarras = new QGroupBox;
    gbBarras->setObjectName(QStringLiteral("gbBarras"));
    EditTipoCodigo = editLayEtiq(gbBarras, "EditTipoCodigo", false);
    cbOrientacaoICB = comboLayEtiq(gbBarras, "cbOrientacaoICB", OrientacoesLayEtiq());
    EditBarraLarga = editLayEtiq(gbBarras, "EditBarraLarga");
    EditBarraFina = editLayEtiq(gbBarras, "EditBarraFina");
    EditVerticalICB = editLayEtiq(gbBarras, "EditVerticalICB");
    EditAltura = editLayEtiq(gbBarras, "EditAltura");
    cbCampoICB = comboLayEtiq(gbBarras, "cbCampoICB");
    cbCampoICB->setEditable(true);
    EditHorizontalICB = editLayEtiq(gbBarras, "EditHorizontalICB");
    EditExibeCod = editLayEtiq(gbBarras, "EditExibeCod", false);
    EditExibeCod->setMaxLength(1);
    GridICB = gradeLayEtiq(nullptr, "GridICB",
                           {QStringLiteral("Campo"), QStringLiteral("Tipo"), QStringLiteral("Orientação"), QStringLiteral("Barra Larga"),
                            QStringLiteral("Barra Fina"), QStringLiteral("Vertical"), QStringLiteral("Horizontal"), QStringLiteral("Altura"),
                            QStringLiteral("Exibe Cod")});
    paginaLayEtiq(abas, QStringLiteral("Cód. Barras"), gbBarras,
                  {{"Tipo Codigo", EditTipoCodigo}, {"Orientação", cbOrientacaoICB}, {"Barra Larga", EditBarraLarga},
                   {"Barra Fina", EditBarraFina}, {"Vertical", EditVerticalICB}, {"Altura", EditAltura}, {"Campo", cbCampoICB},
                   {"Horizontal", EditHorizontalICB}, {"Exibe Cod", EditExibeCod}},
                  GridICB);

    gbCaixas = new QGroupBox;
    gbCaixas->setObjectName(QStringLiteral("gbCaixas"));
    EditHorizontalICX = editLayEtiq(gbCaixas, "EditHorizontalICX");
    EditVerticalICX = editLayEtiq(gbCaixas, "EditVerticalICX");
    EditLargura = editLayEtiq(gbCaixas, "EditLargura");
    EditAlturaICX = editLayEtiq(gbCaixas, "EditAlturaICX");
    EditEspVertical = editLayEtiq(gbCaixas, "EditEspVertical");
    EditEspHorizontal = editLayEtiq(gbCaixas, "EditEspHorizontal");
    EditNumero = editLayEtiq(gbCaixas, "EditNumero");
    GridICX = gradeLayEtiq(nullptr, "GridICX",
                           {QStringLiteral("Número"), QStringLiteral("Vertical"), QStringLiteral("Horizontal"), QStringLiteral("Largura"),
                            QStringLiteral("Altura"), QStringLiteral("Espess. Vertical"), QStringLiteral("Espess. Horizontal")});
    paginaLayEtiq(abas, QStringLiteral("Linhas/Caixas"), gbCaixas,
                  {{"Horizontal", EditHorizontalICX}, {"Vertical", EditVerticalICX}, {"Largura", EditLargura}, {"Altura", EditAlturaICX},
                   {"Espess. Vertical", EditEspVertical}, {"Espess. Horizontal", EditEspHorizontal}, {"Número", EditNumero}},
                  GridICX);
    Painel->adicionarLinha(QString(), {abas});

    DefinirModelo<ModeloLayEtiq>();

    // The columns are read again only while editing. In browsing, registroMudou does it when a
    // record arrives.
    connect(EditView, &QLineEdit::editingFinished, this, [this] {
        if (QueryCadastro.editando()) carregaCombos();
    });
    // Enter in the last entry of each page adds the element, so an element can be typed from start
    // to end without the mouse.
    connect(EditReverso, &QLineEdit::returnPressed, this, [this] { IncluiIT(); });
    connect(EditExibeCod, &QLineEdit::returnPressed, this, [this] { IncluiICB(); });
    connect(EditNumero, &QLineEdit::returnPressed, this, [this] { IncluiICX(); });
    connect(GridIT, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { CopiaIT(l); });
    connect(GridICB, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { CopiaICB(l); });
    connect(GridICX, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { CopiaICX(l); });
    connect(&DsCadastro, &TFonteDados::estadoMudou, this, [this] { estadoMudou(); });
    // Only a change that names no field, outside editing, reloads the lists. Reacting to single
    // fields, or during an edit, would replace the typed elements with the stored ones.
    connect(&DsCadastro, &TFonteDados::dadosMudaram, this, [this](TCampo *campo) {
        if (!campo && !QueryCadastro.editando()) registroMudou();
    });
    // Sets the enabled state for the form as it opens, before any signal has come.
    estadoMudou();
}

TFormLayEtiqZebra::~TFormLayEtiqZebra()
{
    // The connected lambdas use members of this class. A signal sent during the rest of the
    // destruction, when m_elementos is already gone, would otherwise still reach them.
    disconnect(&DsCadastro, nullptr, this, nullptr);
}

void TFormLayEtiqZebra::estadoMudou()
{
    const bool editando = QueryCadastro.editando();
    // The grids are not in this list: they stay enabled for scrolling, and this is why the Copia
    // methods check the editing state themselves. The Inclui methods have no such check and rely
    // on their groups being disabled here.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboModelo, gbTextos, gbBarras, gbCaixas}) w->setEnabled(editando);
    // a layout being inserted starts with empty lists (the typed ones are kept through a
    // failed save, which puts the insert back)
    if (QueryCadastro.estado() == EstadoDataSet::Insercao && !m_gravando && QueryCadastro.campo(QStringLiteral("lecod")).inteiro() == 0 &&
        QueryCadastro.campo(QStringLiteral("ledes")).texto().isEmpty()) {
        // Reached only for an insertion with code 0 and no description, outside a save. An
        // insertion put back after a failed save has m_gravando set and, as the description is
        // mandatory, a description too, so its lists survive.
        m_elementos = {};
        ComboModelo->setCurrentIndex(0);
        mostrarElementos();
    }
}

void TFormLayEtiqZebra::registroMudou()
{
    // Posting the record can signal a change before the elements are written. Loading at that
    // moment would put the stored lists over the typed ones, and those would then be saved.
    if (m_gravando) return;
    if (!QueryCadastro.ativo() || QueryCadastro.vazio()) {
        m_elementos = {};
        mostrarElementos();
        return;
    }
    const int modelo = QueryCadastro.campo(QStringLiteral("lemodelo")).inteiro();
    // A stored model outside the combo's range is shown as the first one, and would be saved as 0
    // at the next recording.
    ComboModelo->setCurrentIndex(modelo >= 0 && modelo < ComboModelo->count() ? modelo : 0);
    // The outcome is ignored on purpose of loading: a view that cannot be read shows its warning,
    // and the elements are still loaded below.
    if (!QueryCadastro.campo(QStringLiteral("leview")).texto().trimmed().isEmpty()) carregaCombos();
    // The company comes from the record and not from the session, so the elements belong to the
    // layout shown even if the search brought one of another company.
    m_elementos.Carregar(QueryCadastro.campo(QStringLiteral("leempparcod")).inteiro(), QueryCadastro.campo(QStringLiteral("lecod")).inteiro());
    mostrarElementos();
}

bool TFormLayEtiqZebra::carregaCombos()
{
    // Must come before leview is read, so that a view just typed counts and not only the one
    // already in the record.
    QueryCadastro.atualizarRegistro();
    const QString view = QueryCadastro.campo(QStringLiteral("leview")).texto();
    if (view.trimmed().isEmpty()) return false;
    QStringList colunas;
    try {
        // Read into a local list first: if the view is refused, both combos keep the columns they
        // had.
        colunas = ColunasViewEtiqueta(view);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        if (QueryCadastro.editando()) EditView->setFocus();
        return false;
    }
    for (QComboBox *c : {cbCampoIT, cbCampoICB}) {
        c->clear();
        c->addItems(colunas);
        // Filling an empty combo selects its first item. With -1 no column is chosen, so Enter
        // cannot add an element for a column the user did not pick.
        c->setCurrentIndex(-1);
    }
    return true;
}

void TFormLayEtiqZebra::mostrarElementos()
{
    // Row i of each grid is element i of its list. The Copia methods index the lists by the
    // clicked row, so sorting or filtering a grid on its own would make them act on another
    // element.
    GridIT->setRowCount(int(m_elementos.textos.size()));
    for (int i = 0; i < m_elementos.textos.size(); ++i) {
        const TextoLayEtiq &t = m_elementos.textos[i];
        preencherLinhaLayEtiq(GridIT, i,
                              {t.campo, orientacaoLayEtiq(t.orientacao), QString::number(t.fonte), QString::number(t.multiplicadorH),
                               QString::number(t.multiplicadorV), QString::number(t.vertical), QString::number(t.horizontal),
                               QString::number(t.subfonte), t.reverso});
    }
    GridICB->setRowCount(int(m_elementos.barras.size()));
    for (int i = 0; i < m_elementos.barras.size(); ++i) {
        const BarrasLayEtiq &b = m_elementos.barras[i];
        // The type comes before the orientation here, while BarrasLayEtiq holds them the other way
        // round; the cells follow the titles of GridICB.
        preencherLinhaLayEtiq(GridICB, i,
                              {b.campo, b.tipo, orientacaoLayEtiq(b.orientacao), QString::number(b.larga), QString::number(b.fina),
                               QString::number(b.vertical), QString::number(b.horizontal), QString::number(b.altura), b.exibeCodigo});
    }
    GridICX->setRowCount(int(m_elementos.caixas.size()));
    for (int i = 0; i < m_elementos.caixas.size(); ++i) {
        const CaixaLayEtiq &c = m_elementos.caixas[i];
        preencherLinhaLayEtiq(GridICX, i,
                              {QString::number(c.numero), QString::number(c.vertical), QString::number(c.horizontal), QString::number(c.largura),
                               QString::number(c.altura), QString::number(c.espessuraVertical), QString::number(c.espessuraHorizontal)});
    }
}

// Called after an element is added, removed or left alone, but not after the choice to alter,
// where the filled entries are what the user goes on to edit.
void TFormLayEtiqZebra::limparTextos()
{
    cbOrientacaoIT->setCurrentIndex(0);
    cbCampoIT->setCurrentIndex(-1);
    for (QLineEdit *e : {EditFonte, EditMultH, EditMultV, EditVerticalIT, EditHorizontalIT, EditSubFonte, EditReverso}) e->clear();
}

void TFormLayEtiqZebra::limparBarras()
{
    cbOrientacaoICB->setCurrentIndex(0);
    cbCampoICB->setCurrentIndex(-1);
    for (QLineEdit *e : {EditTipoCodigo, EditBarraLarga, EditBarraFina, EditVerticalICB, EditAltura, EditExibeCod, EditHorizontalICB}) e->clear();
}

void TFormLayEtiqZebra::limparCaixas()
{
    for (QLineEdit *e : {EditHorizontalICX, EditVerticalICX, EditLargura, EditAlturaICX, EditEspVertical, EditEspHorizontal, EditNumero}) e->clear();
}

void TFormLayEtiqZebra::IncluiIT()
{
    // The field is what identifies a text, and ExcluirTexto removes by it, so it is the one entry
    // that cannot be blank.
    if (cbCampoIT->currentText().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o campo."), tmAdvertencia);
        cbCampoIT->setFocus();
        return;
    }
    const QString reverso = EditReverso->text().trimmed();
    // The values go in by position and most are ints, so two swapped ones would still compile.
    // Blank numbers become 0, an orientation index of -1 becomes 0 and a blank Reverso becomes
    // "N": a field typed with only font 3 gives orientation 0, font 3, zeros for the rest and "N".
    m_elementos.Incluir(TextoLayEtiq{cbCampoIT->currentText().trimmed(), std::max(cbOrientacaoIT->currentIndex(), 0), numeroLayEtiq(EditFonte),
                                     numeroLayEtiq(EditMultH), numeroLayEtiq(EditMultV), numeroLayEtiq(EditVerticalIT),
                                     numeroLayEtiq(EditHorizontalIT), numeroLayEtiq(EditSubFonte),
                                     reverso.isEmpty() ? QStringLiteral("N") : reverso});
    mostrarElementos();
    limparTextos();
    cbCampoIT->setFocus();
}

void TFormLayEtiqZebra::IncluiICB()
{
    if (cbCampoICB->currentText().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o campo."), tmAdvertencia);
        cbCampoICB->setFocus();
        return;
    }
    const QString tipo = EditTipoCodigo->text().trimmed(), exibe = EditExibeCod->text().trimmed();
    // Blank entries take "E30" as the type and "S" as the display flag; the numbers take 0. In
    // this structure the orientation comes before the type.
    m_elementos.Incluir(BarrasLayEtiq{cbCampoICB->currentText().trimmed(), std::max(cbOrientacaoICB->currentIndex(), 0),
                                      tipo.isEmpty() ? QStringLiteral("E30") : tipo, numeroLayEtiq(EditBarraLarga),
                                      numeroLayEtiq(EditBarraFina), numeroLayEtiq(EditVerticalICB), numeroLayEtiq(EditHorizontalICB),
                                      numeroLayEtiq(EditAltura), exibe.isEmpty() ? QStringLiteral("S") : exibe});
    mostrarElementos();
    limparBarras();
    cbCampoICB->setFocus();
}

void TFormLayEtiqZebra::IncluiICX()
{
    // A box has no field, so its number identifies it. Only a blank is refused; a typed 0 is taken
    // as number 0.
    if (EditNumero->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Número."), tmAdvertencia);
        EditNumero->setFocus();
        return;
    }
    m_elementos.Incluir(CaixaLayEtiq{numeroLayEtiq(EditNumero), numeroLayEtiq(EditVerticalICX), numeroLayEtiq(EditHorizontalICX),
                                     numeroLayEtiq(EditLargura), numeroLayEtiq(EditAlturaICX), numeroLayEtiq(EditEspVertical),
                                     numeroLayEtiq(EditEspHorizontal)});
    mostrarElementos();
    limparCaixas();
    // The number is the last entry of this page, so the next box starts again at the first one,
    // the horizontal position.
    EditHorizontalICX->setFocus();
}

void TFormLayEtiqZebra::CopiaIT(int linha)
{
    if (!QueryCadastro.editando() || linha < 0 || linha >= m_elementos.textos.size()) return;
    // A copy, not a reference: ExcluirTexto changes the list this element comes from, and t.campo
    // is passed to that very call.
    const TextoLayEtiq t = m_elementos.textos[linha];
    // Shown before the question, so the user sees which element the answer applies to.
    cbCampoIT->setCurrentText(t.campo);
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // An orientation outside 0 to 3 has no item in the combo and falls back to the first, so
        // altering such an element and pressing Enter stores 0.
        cbOrientacaoIT->setCurrentIndex(t.orientacao >= 0 && t.orientacao < 4 ? t.orientacao : 0);
        const std::pair<QLineEdit *, int> valores[] = {{EditFonte, t.fonte},           {EditMultH, t.multiplicadorH},
                                                       {EditMultV, t.multiplicadorV},  {EditVerticalIT, t.vertical},
                                                       {EditHorizontalIT, t.horizontal}, {EditSubFonte, t.subfonte}};
        // The element stays in the list while its values are being changed; nothing is altered
        // until Enter in Reverso runs IncluiIT.
        for (const auto &[e, v] : valores) e->setText(QString::number(v));
        EditReverso->setText(t.reverso);
        cbOrientacaoIT->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        m_elementos.ExcluirTexto(t.campo);
        mostrarElementos();
    }
    // Reached after a removal and after an answer that is neither of the two, where the column set
    // above must go again.
    limparTextos();
}

void TFormLayEtiqZebra::CopiaICB(int linha)
{
    if (!QueryCadastro.editando() || linha < 0 || linha >= m_elementos.barras.size()) return;
    // Copied for the same reason as in CopiaIT: the removal below changes the list.
    const BarrasLayEtiq b = m_elementos.barras[linha];
    cbCampoICB->setCurrentText(b.campo);
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        cbOrientacaoICB->setCurrentIndex(b.orientacao >= 0 && b.orientacao < 4 ? b.orientacao : 0);
        EditTipoCodigo->setText(b.tipo);
        const std::pair<QLineEdit *, int> valores[] = {{EditBarraLarga, b.larga},     {EditBarraFina, b.fina},
                                                       {EditVerticalICB, b.vertical}, {EditHorizontalICB, b.horizontal},
                                                       {EditAltura, b.altura}};
        for (const auto &[e, v] : valores) e->setText(QString::number(v));
        EditExibeCod->setText(b.exibeCodigo);
        cbOrientacaoICB->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        // Removal goes by field and not by row, as the field is the key of a bar code.
        m_elementos.ExcluirBarras(b.campo);
        mostrarElementos();
    }
    limparBarras();
}

void TFormLayEtiqZebra::CopiaICX(int linha)
{
    if (!QueryCadastro.editando() || linha < 0 || linha >= m_elementos.caixas.size()) return;
    const CaixaLayEtiq c = m_elementos.caixas[linha];
    // The number is filled in first and, on altering, is not written again below. Enter in that
    // entry then sends the changed values with the same number.
    EditNumero->setText(QString::number(c.numero));
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        const std::pair<QLineEdit *, int> valores[] = {{EditVerticalICX, c.vertical},         {EditHorizontalICX, c.horizontal},
                                                       {EditLargura, c.largura},              {EditAlturaICX, c.altura},
                                                       {EditEspVertical, c.espessuraVertical}, {EditEspHorizontal, c.espessuraHorizontal}};
        for (const auto &[e, v] : valores) e->setText(QString::number(v));
        EditHorizontalICX->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        m_elementos.ExcluirCaixa(c.numero);
        mostrarElementos();
    }
    limparCaixas();
}

void TFormLayEtiqZebra::tbGravarClick()
{
    ExecutarGravacao([this] { gravarEmTransacao(); });
}

void TFormLayEtiqZebra::gravarEmTransacao()
{
    // A save asked for while browsing does nothing.
    if (!QueryCadastro.editando()) return;
    QueryCadastro.atualizarRegistro();
    // The combo is not tied to the field, so its index is copied by hand. This must precede the
    // snapshot below, which then holds the chosen model as well.
    QueryCadastro.campo(QStringLiteral("lemodelo")).definirValor(std::max(ComboModelo->currentIndex(), 0));
    // Only the first message is shown, and the record stays in editing with all that was typed.
    if (!modelo()->ValidarObrigatorios()) {
        const QStringList mensagens = modelo()->ExtrairMensagens();
        if (!mensagens.isEmpty()) MostrarMensagem(mensagens.front(), tmAdvertencia);
        return;
    }
    // Taken before the post, because a successful post ends the editing. If the elements then
    // fail, this is what brings the typed record back.
    TRetratoEdicao retrato(QueryCadastro);
    m_gravando = true;
    try {
        // the layout and its three lists together, or nothing
        TControleTransacao::Executar(this, [&] {
            // The record goes first: its company and code are read after the post, so the elements
            // are stored under the code the record has by then.
            QueryCadastro.gravar();
            if (QueryCadastro.editando()) throw Abortar();   // the post was refused quietly
            m_elementos.Gravar(QueryCadastro.campo(QStringLiteral("leempparcod")).inteiro(), QueryCadastro.campo(QStringLiteral("lecod")).inteiro());
        });
    } catch (...) {
        // the layout back as typed and the typed elements kept; the failure is shown
        if (!QueryCadastro.editando()) retrato.Restaurar();
        // Released only after the restoring, since putting an insertion back changes the state and
        // estadoMudou would run without this protection. When the post itself was refused, the
        // record is still in editing and nothing needs restoring.
        m_gravando = false;
        // The model is read from the field again, where the typed choice was copied before the
        // snapshot was taken.
        const int modeloDigitado = QueryCadastro.campo(QStringLiteral("lemodelo")).inteiro();
        ComboModelo->setCurrentIndex(modeloDigitado >= 0 && modeloDigitado < ComboModelo->count() ? modeloDigitado : 0);
        mostrarElementos();
        // Passed on, so that ExecutarGravacao, which called this method, learns that the save
        // failed.
        throw;
    }
    m_gravando = false;
    // Signals were ignored during the save, so the reload is made by hand; the grids then show
    // what the database really holds.
    registroMudou();
}

void TFormLayEtiqZebra::tbExcluirClick()
{
    // A layout in editing cannot be deleted: it must be saved or cancelled first.
    if (!QueryCadastro.ativo() || QueryCadastro.vazio() || QueryCadastro.editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir o registro: ") + QueryCadastro.campo(QStringLiteral("ledes")).texto() +
                            QStringLiteral("?"),
                        tmConfirmacao) != mrYes)
        return;
    ExecutarGravacao([this] {
        // the current company's statements: a layout of another company shown by the search stays
        ExcluirLayEtiq(EmpresaAtual, QueryCadastro.campo(QStringLiteral("lecod")).inteiro());
        // The query is opened again with code 0, so the deleted layout leaves the screen. The
        // company is set again too, because a search may have left another one in the parameter.
        QueryCadastro.fechar();
        QueryCadastro.definirParametro(0, 0);
        QueryCadastro.definirParametro(1, EmpresaAtual);
        QueryCadastro.abrir();
    });
}
