/*
 * Lets the user filter one company's invoices, reads them with their PIS and COFINS figures, shows
 * them in a grid with the items below, and prints the result. BtnSelecionarClick turns the
 * controls into a filter struct, reads invoices and summary, and keeps the three together as the
 * last selection. The grid, the summary panel and the report work from that stored selection, so
 * changing a filter afterwards has no effect until the next selection. Row i of GradeNF stands for
 * element i of m_notas, and the item grid follows the current row. Printing needs a selection that
 * found invoices.
 */
#include "books/listings/FormLFPISCOFINS.h"

#include "books/listings/ControlesLivros.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With numeros set, the validator accepts digits or nothing at all, so an empty code field still
// passes. The validator has the edit as parent and is deleted with it.
QLineEdit *editPISCOFINS(QWidget *pai, const char *nome, bool numeros)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (numeros) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Shows the text that a lookup finds for a code. Without a focus policy the Tab key goes past it
// to the next field that can be typed in.
QLineEdit *descricaoPISCOFINS(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The titles decide the number of columns, and the fill loops address columns by fixed index. A
// title added, removed or moved here needs the same change in the matching celulaPISCOFINS calls.
QTableWidget *gradePISCOFINS(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// Two decimals with a thousands separator, for money and percentages alike; quantities are
// formatted apart, with three decimals.
QString valorGradePISCOFINS(const Decimal &d)
{
    return FormatarNumero(QStringLiteral("#,##0.00"), d);
}

// The table takes ownership of the new item and deletes the one it replaces, so rows can be
// refilled without clearing them first. Numbers are aligned to the right, though the cell holds
// plain text.
void celulaPISCOFINS(QTableWidget *g, int linha, int coluna, const QString &texto, bool numero = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (numero) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, i);
}

} // namespace

TFormLFPISCOFINS::TFormLFPISCOFINS(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormLFPISCOFINS"));
    setWindowTitle(QStringLiteral("Relatório de PIS/COFINS"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    BtnSelecionar = BotaoLivroFiscal(barra, "BtnSelecionar", QStringLiteral("&Selecionar"));
    BtnImprimir = BotaoLivroFiscal(barra, "BtnImprimir", QStringLiteral("&Imprimir"));
    BtnSair = BotaoLivroFiscal(barra, "BtnSair", QStringLiteral("&Sair"));
    barra->addWidget(BtnSelecionar);
    barra->addWidget(BtnImprimir);
    barra->addSeparator();
    barra->addWidget(BtnSair);
    layout->addWidget(barra);

    auto *filtrosGrupo = new QGroupBox(corpo());
    auto *g = new QGridLayout(filtrosGrupo);
    int l = 0;
    auto *natureza = new QGroupBox(QStringLiteral("Natureza"), filtrosGrupo);
    natureza->setObjectName(QStringLiteral("rdNatureza"));
    auto *nl = new QHBoxLayout(natureza);
    RadioEntrada = new QRadioButton(QStringLiteral("Entrada"), natureza);
    RadioSaida = new QRadioButton(QStringLiteral("Saída"), natureza);
    // Must agree with the initial 'E' of m_natureza: the toggled signal is connected further down,
    // so this call does not reach trocarNatureza.
    RadioEntrada->setChecked(true);
    nl->addWidget(RadioEntrada);
    nl->addWidget(RadioSaida);
    g->addWidget(natureza, l, 0, 1, 2);
    auto *mostrar = new QGroupBox(QStringLiteral("Mostrar"), filtrosGrupo);
    mostrar->setObjectName(QStringLiteral("RGEx"));
    auto *ml = new QHBoxLayout(mostrar);
    RadioNaoExcluidas = new QRadioButton(QStringLiteral("Não Excluídas"), mostrar);
    RadioExcluidas = new QRadioButton(QStringLiteral("Excluídas"), mostrar);
    RadioNaoExcluidas->setChecked(true);
    ml->addWidget(RadioNaoExcluidas);
    ml->addWidget(RadioExcluidas);
    g->addWidget(mostrar, l++, 2, 1, 2);

    // Adds one "label, code, button, description" row and moves l to the next grid row, which is
    // why l is captured by reference. A null button or description is left out, as in the loading
    // row.
    const auto linhaCodigo = [&](const QString &rotulo, QLineEdit *codigo, QToolButton *b, QLineEdit *des) {
        g->addWidget(new QLabel(rotulo, filtrosGrupo), l, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        if (b) h->addWidget(b);
        if (des) h->addWidget(des, 1);
        g->addLayout(h, l++, 1, 1, 3);
    };
    Editpar = editPISCOFINS(filtrosGrupo, "Editpar", true);
    BtnPar = BotaoLivroFiscal(filtrosGrupo, "BtnPar", QStringLiteral("..."));
    EditparDes = descricaoPISCOFINS(filtrosGrupo, "EditparDes");
    linhaCodigo(QStringLiteral("Parceiro"), Editpar, BtnPar, EditparDes);
    EditOpnfCod = editPISCOFINS(filtrosGrupo, "EditOpnfCod", true);
    BtnOpnf = BotaoLivroFiscal(filtrosGrupo, "BtnOpnf", QStringLiteral("..."));
    EditOpnfDes = descricaoPISCOFINS(filtrosGrupo, "EditOpnfDes");
    linhaCodigo(QStringLiteral("Operação de NF"), EditOpnfCod, BtnOpnf, EditOpnfDes);
    EditCarCod = editPISCOFINS(filtrosGrupo, "EditCarCod", true);
    BtnCar = BotaoLivroFiscal(filtrosGrupo, "BtnCar", QStringLiteral("..."));
    linhaCodigo(QStringLiteral("Carregamento"), EditCarCod, BtnCar, nullptr);

    Editnfnum = editPISCOFINS(filtrosGrupo, "Editnfnum", true);
    EditSerie = editPISCOFINS(filtrosGrupo, "EditSerie", false);
    Edit2 = editPISCOFINS(filtrosGrupo, "Edit2", false);
    // The species filter starts as "NF" and goes into the selection that way unless the user
    // changes or clears it.
    Edit2->setText(QStringLiteral("NF"));
    Edit2->setMaxLength(6);
    auto *doc = new QHBoxLayout;
    doc->addWidget(new QLabel(QStringLiteral("Número"), filtrosGrupo));
    doc->addWidget(Editnfnum);
    doc->addWidget(new QLabel(QStringLiteral("Série"), filtrosGrupo));
    doc->addWidget(EditSerie);
    doc->addWidget(new QLabel(QStringLiteral("Espécie"), filtrosGrupo));
    doc->addWidget(Edit2);
    g->addLayout(doc, l++, 0, 1, 4);

    auto *datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Data"), filtrosGrupo));
    ComboData = new QComboBox(filtrosGrupo);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The position of the chosen entry, 0 to 2, is what filtros() hands to the queries as
    // tipoData, so the order of these texts carries meaning. The same holds for ComboFlagV
    // (tipoValor) and ComboBox1 (ordem).
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    Dti = DataLivroFiscal(filtrosGrupo, "Dti");
    Dtf = DataLivroFiscal(filtrosGrupo, "Dtf");
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtrosGrupo);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    datas->addWidget(ComboData);
    datas->addWidget(Dti);
    datas->addWidget(Dtf);
    datas->addWidget(CheckQData);
    datas->addStretch();
    g->addLayout(datas, l++, 0, 1, 4);

    auto *valores = new QHBoxLayout;
    valores->addWidget(new QLabel(QStringLiteral("Valor da Nota Fiscal"), filtrosGrupo));
    ComboFlagV = new QComboBox(filtrosGrupo);
    ComboFlagV->setObjectName(QStringLiteral("ComboFlagV"));
    ComboFlagV->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    Edit1 = editPISCOFINS(filtrosGrupo, "Edit1", false);
    LabelE = new QLabel(QStringLiteral("e"), filtrosGrupo);
    Edit3 = editPISCOFINS(filtrosGrupo, "Edit3", false);
    valores->addWidget(ComboFlagV);
    valores->addWidget(Edit1);
    valores->addWidget(LabelE);
    valores->addWidget(Edit3);
    valores->addStretch();
    g->addLayout(valores, l++, 0, 1, 4);

    auto *ordem = new QHBoxLayout;
    ordem->addWidget(new QLabel(QStringLiteral("Ordenar por"), filtrosGrupo));
    ComboBox1 = new QComboBox(filtrosGrupo);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"),
                         QStringLiteral("Parceiro"), QStringLiteral("Carregamento")});
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtrosGrupo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    ordem->addWidget(ComboBox1);
    ordem->addWidget(CheckBox1);
    auto *impressao = new QGroupBox(QStringLiteral("Opções de Impressão"), filtrosGrupo);
    impressao->setObjectName(QStringLiteral("RadioGroup1"));
    auto *il = new QHBoxLayout(impressao);
    RadioSintetico = new QRadioButton(QStringLiteral("Sintético"), impressao);
    RadioAnalitico = new QRadioButton(QStringLiteral("Analítico"), impressao);
    RadioSintetico->setChecked(true);
    il->addWidget(RadioSintetico);
    il->addWidget(RadioAnalitico);
    ordem->addWidget(impressao);
    ordem->addStretch();
    g->addLayout(ordem, l++, 0, 1, 4);
    layout->addWidget(filtrosGrupo);

    auto *divisor = new QSplitter(Qt::Vertical, corpo());
    GradeNF = gradePISCOFINS(divisor, "GradeNF",
                    {QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Parceiro"), QString(), QStringLiteral("Status"),
                     QStringLiteral("Emissão"), QStringLiteral("Saída"), QStringLiteral("Operação"), QStringLiteral("Tipo Op."),
                     QStringLiteral("Valor Total"), QStringLiteral("Tributado"), QStringLiteral("Isento"), QStringLiteral("Apuração P/C")});
    // The empty fourth title heads the product description, next to the product code, just as the
    // empty one in GradeNF heads the party's name.
    GradeNFI = gradePISCOFINS(divisor, "GradeNFI",
                     {QStringLiteral("Numero"), QStringLiteral("Serie"), QStringLiteral("Produto"), QString(), QStringLiteral("Qtde"),
                      QStringLiteral("Valor total"), QStringLiteral("B.Calc ICMS"), QStringLiteral("UN"), QStringLiteral("Valor de Venda"),
                      QStringLiteral("PIS%"), QStringLiteral("COFINS%"), QStringLiteral("PIS+COFINS%"), QStringLiteral("Redução"),
                      QStringLiteral("B.Calc PIS COFINS"), QStringLiteral("Apuração P/C")});
    layout->addWidget(divisor, 1);
    PanelResumo = new QLabel(corpo());
    PanelResumo->setObjectName(QStringLiteral("PanelResumo"));
    layout->addWidget(PanelResumo);

    // lookups: the party by nature, the operation, the loading (a list only)
    TCriadorLookup::Create(Editpar, {EditparDes}, BtnPar, [this](QWidget *, int tipo, QString &sql) {
        // The nature is read when the lookup runs, not when it is created, so one lookup serves
        // both cases: 'E' searches suppliers through fpe, 'S' searches clients through cli and
        // leaves out those with parsit 'I'. In both, :0 is the code for a description and the
        // search pattern for a list; for another tipo the sql stays untouched.
        const bool entrada = m_natureza == u'E';
        if (tipo == slDescricao)
            sql = entrada ? QStringLiteral("select pardes as fornecedor from par join fpe on fpeforparcod = parcod and fpeforparcod =:0 ")
                          : QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod");
        else if (tipo == slLista)
            sql = entrada ? QStringLiteral("select distinct fpeforparcod,pardes as fornecedor from par join fpe on  fpeforparcod = parcod"
                                           " and pardes like :0 order by fornecedor ")
                          : QStringLiteral("select cliparcod,pardes as Descrição,parcnpjcpf as CPF from par join cli on pardes like :0"
                                           " and parsit<>'I' and cliparcod=parcod order by pardes");
    });
    TCriadorLookup::Create(EditOpnfCod, {EditOpnfDes}, BtnOpnf, [](QWidget *, int tipo, QString &sql) {
        // Joins description and opnfsta, so "VENDA" with "S" reads "VENDA - S". The same
        // expression is selected, filtered and sorted on, which lets the user search by the text
        // shown in the list, suffix included.
        const QString des = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");
        if (tipo == slDescricao)
            sql = QStringLiteral("select ") + des + QStringLiteral(" as Descrição from opnf where opnfcod=:0 and opnfsit <> 'I' ");
        else if (tipo == slLista)
            sql = QStringLiteral("select opnfcod,") + des + QStringLiteral(" as Descrição from opnf where ") + des +
                  QStringLiteral(" like :0 and opnfsit <> 'I' order by Descrição");
    });
    // The joins can give several invoices for one loading; the group by folds them into one row
    // per loading and driver, and the having drops codes that are zero or below. The code is cast
    // to text because it is matched with like.
    auto *carregamento = TCriadorLookup::Create(EditCarCod, {}, BtnCar, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slLista)
            sql = QStringLiteral("select nfpvcarcod as Carregamento, pardes as Motorista from nf join cpr on nfnum=cprdocnum"
                                 " and nfserie=cprdocserie and nfparcod=cprparcod and nfempparcod=cprempparcod"
                                 " join cprpg on cprcod=cprpgcprcod and cprpgsta='A' join car on nfpvcarcod=carcod"
                                 " left join par on carparcod=parcod where cast(nfpvcarcod as varchar(254)) like :0"
                                 " group by nfpvcarcod,pardes having nfpvcarcod>0 order by nfpvcarcod desc ");
    });
    // The callback above answers slLista alone and there is no description field to fill, so
    // describing a typed code is turned off.
    carregamento->DescreverCodigo = false;

    declararSemGravacao(BtnSelecionar);
    declararSemGravacao(BtnImprimir);
    connect(BtnSelecionar, &QToolButton::clicked, this, &TFormLFPISCOFINS::BtnSelecionarClick);
    connect(BtnImprimir, &QToolButton::clicked, this, &TFormLFPISCOFINS::BtnImprimirClick);
    connect(BtnSair, &QToolButton::clicked, this, &QWidget::close);
    // One radio button is enough: RadioEntrada toggles both when it is checked and when RadioSaida
    // takes over, so trocarNatureza runs once per change.
    connect(RadioEntrada, &QRadioButton::toggled, this, [this] { trocarNatureza(); });
    // Index 2 is "Entre :", the one choice that needs a second value; filtros() tests the same
    // index, so both places must change together.
    connect(ComboFlagV, &QComboBox::currentIndexChanged, this, [this](int i) {
        LabelE->setVisible(i == 2);
        Edit3->setVisible(i == 2);
    });
    // The combo already stands at index 0 and the signal fires on a change, so the second value
    // has to be hidden by hand at the start.
    LabelE->setVisible(false);
    Edit3->setVisible(false);
    // Moving sideways within a row keeps the same invoice, so the item query runs again only when
    // the row differs.
    connect(GradeNF, &QTableWidget::currentCellChanged, this, [this](int atual, int, int anterior) {
        if (atual != anterior) mostrarItens();
    });
    // The title can be missing or empty, as over the party's name, and the prompt then simply
    // lacks it. Cancelling leaves ok false and the current row as it was.
    connect(GradeNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        const QString titulo = GradeNF->horizontalHeaderItem(coluna) ? GradeNF->horizontalHeaderItem(coluna)->text() : QString();
        bool ok = false;
        const QString texto = QInputDialog::getText(this, QStringLiteral("Busca de NF"), QStringLiteral("Informe (o/a) ") + titulo + u'.',
                                                    QLineEdit::Normal, QString(), &ok);
        if (ok) buscarNaColuna(coluna, texto);
    });
}

// Showing the window sets both ends of the period to the server's current date, so a selection
// covers a single day until the user widens it. Dates typed before are replaced when the window is
// shown again.
void TFormLFPISCOFINS::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    Dti->setDate(DataHoraServidor().date());
    Dtf->setDate(Dti->date());
    legenda();
}

// Takes off whichever suffix is there before adding the current one; otherwise switching from
// entries to exits would give "... - Entrada - Saida". The removed texts must match the added ones
// letter for letter, including "Saida" without its accent.
void TFormLFPISCOFINS::legenda()
{
    QString titulo = windowTitle();
    titulo.remove(QStringLiteral(" - Entrada"));
    titulo.remove(QStringLiteral(" - Saida"));
    setWindowTitle(titulo + (m_natureza == u'E' ? QStringLiteral(" - Entrada") : QStringLiteral(" - Saida")));
}

// Party codes are looked up among suppliers for entries and among clients for exits, so the code
// and its description are dropped when the nature changes. m_natureza has to be set first, because
// legenda and the party lookup read it.
void TFormLFPISCOFINS::trocarNatureza()
{
    m_natureza = RadioEntrada->isChecked() ? u'E' : u'S';
    Editpar->clear();
    EditparDes->clear();
    legenda();
}

TFiltrosPISCOFINS TFormLFPISCOFINS::filtros() const
{
    TFiltrosPISCOFINS f;
    f.natureza = m_natureza;
    f.parceiro = Editpar->text();
    f.numero = Editnfnum->text();
    f.serie = EditSerie->text();
    f.operacao = EditOpnfCod->text();
    f.especie = Edit2->text();
    f.carregamento = EditCarCod->text();
    f.excluidas = RadioExcluidas->isChecked();
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.inicio = Dti->date();
    f.fim = Dtf->date();
    f.tipoValor = ComboFlagV->currentIndex();
    f.valor1 = Edit1->text();
    // Edit3 keeps its text while hidden, so the second value is passed on for "Entre :" alone; a
    // leftover upper limit would otherwise travel with another comparison.
    f.valor2 = f.tipoValor == 2 ? Edit3->text() : QString();
    f.ordem = ComboBox1->currentIndex();
    f.crescente = CheckBox1->isChecked();
    return f;
}

void TFormLFPISCOFINS::BtnSelecionarClick()
{
    try {
        // Both reads go into locals, and the members are replaced after they succeed. If either
        // throws, the grid, the summary and the stored filters still describe the previous
        // selection together. The summary receives the invoice count, so it must be read before
        // notas is moved from.
        const TFiltrosPISCOFINS f = filtros();
        QList<TNotaPISCOFINS> notas = LerNotasPISCOFINS(f, EmpresaAtual);
        const TResumoPISCOFINS resumo = LerResumoPISCOFINS(f, EmpresaAtual, int(notas.size()));
        m_notas = std::move(notas);
        m_resumo = resumo;
        m_filtrosSelecao = f;
        m_selecionado = true;
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
        return;
    }
    {
        // Setting the row count and the current cell would fire currentCellChanged and query items
        // in the middle of the refill. Signals are held back until the end of this block, and
        // mostrarItens is then called once by hand.
        const QSignalBlocker bloqueio(GradeNF);
        GradeNF->setUpdatesEnabled(false);
        GradeNF->setRowCount(int(m_notas.size()));
        for (int i = 0; i < m_notas.size(); ++i) {
            const TNotaPISCOFINS &n = m_notas.at(i);
            // Rows are written in the order of m_notas, and mostrarItens uses the row number to
            // find the invoice again. Sorting the grid by itself would break that link.
            celulaPISCOFINS(GradeNF, i, 0, QString::number(n.numero), true);
            celulaPISCOFINS(GradeNF, i, 1, n.serie);
            celulaPISCOFINS(GradeNF, i, 2, QString::number(n.parceiro), true);
            celulaPISCOFINS(GradeNF, i, 3, n.nomeParceiro);
            celulaPISCOFINS(GradeNF, i, 4, n.status);
            celulaPISCOFINS(GradeNF, i, 5, n.emissao.toString(QStringLiteral("dd/MM/yyyy")));
            celulaPISCOFINS(GradeNF, i, 6, n.saida.toString(QStringLiteral("dd/MM/yyyy")));
            celulaPISCOFINS(GradeNF, i, 7, QString::number(n.operacao), true);
            celulaPISCOFINS(GradeNF, i, 8, n.operacaoTipo);
            celulaPISCOFINS(GradeNF, i, 9, valorGradePISCOFINS(n.valorTotal), true);
            celulaPISCOFINS(GradeNF, i, 10, valorGradePISCOFINS(n.tributado), true);
            celulaPISCOFINS(GradeNF, i, 11, valorGradePISCOFINS(n.isento), true);
            celulaPISCOFINS(GradeNF, i, 12, valorGradePISCOFINS(n.apuracao), true);
        }
        GradeNF->setUpdatesEnabled(true);
        // An empty result has no cell to select; the current row is then -1 and mostrarItens
        // empties the item grid.
        if (!m_notas.isEmpty()) GradeNF->setCurrentCell(0, 0);
    }
    mostrarItens();
    DefinirTextoPainel(this, 2, QStringLiteral("Numero de Notas: ") + QString::number(m_notas.size()));
    PanelResumo->setText(TextoResumoPISCOFINS(m_resumo));
}

void TFormLFPISCOFINS::mostrarItens()
{
    const int linha = GradeNF->currentRow();
    QList<TItemPISCOFINS> itens;
    // Without a current row the list stays empty and the grid below is cleared.
    if (linha >= 0 && linha < m_notas.size()) {
        const TNotaPISCOFINS &n = m_notas.at(linha);
        try {
            itens = LerItensNotaPISCOFINS(n.numero, n.serie, n.parceiro, n.empresa);
        } catch (const std::exception &e) {
            // After a failed read itens is still empty, so the grid loses its rows rather than
            // keep the items of another invoice under the new one.
            MostrarExcecao(this, e);
        }
    }
    GradeNFI->setRowCount(int(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        const TItemPISCOFINS &t = itens.at(i);
        celulaPISCOFINS(GradeNFI, i, 0, QString::number(t.numero), true);
        celulaPISCOFINS(GradeNFI, i, 1, t.serie);
        celulaPISCOFINS(GradeNFI, i, 2, QString::number(t.produto), true);
        celulaPISCOFINS(GradeNFI, i, 3, t.descricao);
        celulaPISCOFINS(GradeNFI, i, 4, FormatarNumero(QStringLiteral("#,##0.000"), t.quantidade), true);
        celulaPISCOFINS(GradeNFI, i, 5, valorGradePISCOFINS(t.valorTotal), true);
        celulaPISCOFINS(GradeNFI, i, 6, valorGradePISCOFINS(t.baseICMS), true);
        celulaPISCOFINS(GradeNFI, i, 7, t.unidade);
        celulaPISCOFINS(GradeNFI, i, 8, valorGradePISCOFINS(t.valorVenda), true);
        celulaPISCOFINS(GradeNFI, i, 9, valorGradePISCOFINS(t.pis), true);
        celulaPISCOFINS(GradeNFI, i, 10, valorGradePISCOFINS(t.cofins), true);
        celulaPISCOFINS(GradeNFI, i, 11, valorGradePISCOFINS(t.pisCofins), true);
        celulaPISCOFINS(GradeNFI, i, 12, valorGradePISCOFINS(t.reducao), true);
        celulaPISCOFINS(GradeNFI, i, 13, valorGradePISCOFINS(t.basePISCOFINS), true);
        celulaPISCOFINS(GradeNFI, i, 14, valorGradePISCOFINS(t.apuracao), true);
    }
}

bool TFormLFPISCOFINS::buscarNaColuna(int coluna, const QString &texto)
{
    for (int i = 0; i < GradeNF->rowCount(); ++i) {
        const QTableWidgetItem *item = GradeNF->item(i, coluna);
        // Compares with the text as displayed, so dates and amounts must be typed in their grid
        // format. With 345, 1207 and 12 in the column, "12" stops at 1207, the first row that
        // begins with it. An empty text matches the first row that has an item in that column.
        if (item && item->text().startsWith(texto.trimmed(), Qt::CaseInsensitive)) {
            // Making the cell current fires currentCellChanged, which loads the items of the found
            // invoice if the row differs.
            GradeNF->setCurrentCell(i, coluna);
            return true;
        }
    }
    MostrarMensagem(QStringLiteral("NF não encontrada."), tmInformacao);
    return false;
}

TParametrosRelatorioPISCOFINS TFormLFPISCOFINS::parametrosRelatorio() const
{
    TParametrosRelatorioPISCOFINS p;
    // The logged company is itself a row of par, so its code leads to the municipality printed in
    // front of the written-out date.
    const QString municipio =
        SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual).toString().trimmed();
    p.Data = DataExtensoPISCOFINS(municipio, DataHoraServidor().date());
    // Built from the stored filters, so the heading names the period the invoices were read for
    // even if the date fields were edited since.
    p.Periodo = m_filtrosSelecao.qualquerData ? QStringLiteral("Qualquer data")
                                              : m_filtrosSelecao.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                                                    m_filtrosSelecao.fim.toString(QStringLiteral("dd/MM/yyyy"));
    // Filled with the number of invoices: three invoices of one party give 3.
    p.QtdeClientes = int(m_notas.size());
    const bool entrada = m_filtrosSelecao.natureza == u'E';
    p.TituloCab = entrada ? QStringLiteral("Entrada") : QStringLiteral("Saída");
    p.TituloItem = entrada ? QStringLiteral("Crédito") : QStringLiteral("Débito");
    p.resumo = m_resumo;
    return p;
}

void TFormLFPISCOFINS::BtnImprimirClick()
{
    // Covers both a window where nothing was selected yet and a selection that found no invoice.
    if (m_notas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser impresso!"), tmAdvertencia);
        return;
    }
    try {
        const TParametrosRelatorioPISCOFINS par = parametrosRelatorio();
        // The report kind is read at print time, so the user can switch between summary and detail
        // without selecting again. The detailed one reads its items now, with the stored filters,
        // while the invoices come from the last selection.
        const bool analitico = RadioAnalitico->isChecked();
        const QList<TItemPISCOFINS> itens = analitico ? LerItensPISCOFINS(m_filtrosSelecao, EmpresaAtual) : QList<TItemPISCOFINS>();
        const QList<TNotaPISCOFINS> notas = m_notas;
        // The drawing callback holds references to par, notas and itens, so it must not be called
        // after this function has returned. A null item list asks for the summary report; an empty
        // but present one still means the detailed report.
        ExecutarRvSystemA4(QStringLiteral("Relatório de PIS/COFINS"), QPageLayout::Portrait, [&](TPaginaDesenhada &p) {
            DesenharRelatorioPISCOFINS(p, par, notas, analitico ? &itens : nullptr);
        });
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
