/*
 * Collects the filters of an average price report, reads it once and uses that one result for the
 * grid, the export and the print. ToolButton1Click turns the controls into a TFiltrosPrecoMedio,
 * has LerPrecoMedio run it and keeps the answer in m_resultado. Export and print take their rows
 * and totals from there, so a selection has to come first and a filter changed later does not
 * alter the rows. The code edits are built by trio, which stores their SELECTs in m_sql; the
 * lookup gets them back through ObterSQLPesquisa.
 */
#include "reports/FrmRelNFI.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TSQLNFI = QPair<QString, QString>;

// The order of the pair is a contract with ObterSQLPesquisa: first the SELECT that describes a
// code, second the one that lists. The text is decoded as UTF-8 because the column titles carry
// accents.
TSQLNFI Registro(const char *descricao, const char *lista) { return {QString::fromUtf8(descricao), QString::fromUtf8(lista)}; }

// A product's packagings of the logged company (":1") open for sale: described by code (its
// first packaging), listed by the description.
TSQLNFI ProdutoEmbalagem()
{
    // Shared by both SELECTs so that they look at the same rows. Stock and product are inner
    // joins, so a packaging needs both; segment, brand and sub-segment are left joins, so a
    // product without one of them still appears.
    const QString de = QStringLiteral(
        "from uve join pro on procod = uveestprocod join est on estprocod = uveestprocod and estempparcod = uveestempparcod "
        "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod left join sseg on ssegcod = uvessegcod where ");
    // The second parameter comes from ParametrosAdicionais, which trio fills for this edit.
    const QString empresa = QStringLiteral(" and uveestempparcod = :1 and uvecom = 'S' and estdispven = 'S' ");
    // In SQL a null joined to a text gives null, so without coalesce a product with no brand would
    // lose its whole description. With segment "Arroz", no brand and sub-segment "5kg" the result
    // is "Arroz  5kg", with two blanks, since trim touches only the ends.
    const QString descricao =
        QStringLiteral("cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) as varchar(254))");
    // The describe SELECT answers the packaging first and the description second, the order in
    // which trio lists the edits that receive them. With several packagings, the lowest uvessegcod
    // is taken. In the list, "order by 3" sorts by the third column, the description, so a column
    // put in before it would change the sorting.
    return {QStringLiteral("select uvessegcod as Embalagem, ") + descricao + QStringLiteral(" as Descrição ") + de + QStringLiteral("procod = :0")
                + empresa + QStringLiteral("order by uvessegcod limit 1"),
            QStringLiteral("select procod as Código, uvessegcod as Embalagem, ") + descricao + QStringLiteral(" as Descrição, proref as Referência ") + de
                + QStringLiteral("coalesce(segdes, '') || ' ' || coalesce(ssegdes, '') like :0") + empresa + QStringLiteral("order by 3")};
}

QToolButton *BotaoNFI(QToolBar *barra, const char *nome, const QString &legenda)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// A grid cell: the text shown.
QStandardItem *Item(const QString &texto, bool direita)
{
    auto *i = new QStandardItem(texto);
    // Setting an alignment replaces both directions, so the vertical centring has to be repeated
    // next to the right alignment.
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    i->setEditable(false);
    return i;
}

// An exported cell: the typed value (whole number, text, Decimal).
QStandardItem *Valor(const QVariant &valor)
{
    auto *i = new QStandardItem;
    // A standard item keeps one value for the edit and display roles, so whoever reads either one
    // gets the typed value, not a formatted text.
    i->setData(valor, Qt::EditRole);
    return i;
}

} // namespace

TFrmRelNFI::TFrmRelNFI(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFrmRelNFI"));
    setWindowTitle(QStringLiteral("Relatório de Preço Médio"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    ToolButton1 = BotaoNFI(barra, "ToolButton1", QStringLiteral("&Selecionar"));
    ToolButton4 = BotaoNFI(barra, "ToolButton4", QStringLiteral("Exportar"));
    tbImprimir = BotaoNFI(barra, "tbImprimir", QStringLiteral("&Imprimir"));
    tbAjuda = BotaoNFI(barra, "tbAjuda", QStringLiteral("A&juda"));
    tbSair = BotaoNFI(barra, "tbSair", QStringLiteral("&Sair"));
    layout->addWidget(barra);

    auto *filtros = new QWidget(corpo());
    auto *g = new QGridLayout(filtros);
    g->setContentsMargins(0, 0, 0, 0);
    EditDeppCod = trio(g, 0, 0, QStringLiteral("Departamento"), "EditDeppCod", "bbDepP", "EditDepPDes",
                       Registro("select deppdes from depp where deppcod = :0",
                                "select deppcod as Código, deppdes as Descrição from depp where deppdes like :0 order by deppdes"),
                       &EditDepPDes);
    EditSecpCod = trio(g, 1, 0, QStringLiteral("Seção"), "EditSecpCod", "bbSec", "EditSecpDes",
                       Registro("select secpdes from secp where secpcod = :0",
                                "select secpcod as Código, secpdes as descricao, secpdeppcod as Departamento from secp where secpdes like :0 "
                                "order by secpdes"),
                       &EditSecpDes);
    EditCatCod = trio(g, 2, 0, QStringLiteral("Categoria"), "EditCatCod", "bbCat", "EditCatDes",
                      Registro("select catdes from cat where catcod = :0",
                               "select catcod as Código, catdes as Descrição, catsecpcod as secao from cat where catdes like :0 order by catdes"),
                      &EditCatDes);
    EditSCatCod = trio(g, 3, 0, QStringLiteral("SubCategoria"), "EditSCatCod", "bbSCat", "EditSCatDes",
                       Registro("select scatdes from scat where scatcod = :0",
                                "select scatcod as Código, scatdes as Descrição, scatcatcod as Categoria from scat where scatdes like :0 "
                                "order by scatdes"),
                       &EditSCatDes);
    EditSegCod = trio(g, 4, 0, QStringLiteral("Segmento"), "EditSegCod", "bbSeg", "EditSegDes",
                      Registro("select segdes from seg where segcod = :0",
                               "select segcod as Código, segdes as Descrição from seg where segdes like :0 order by segdes"),
                      &EditSegDes);
    // Never shown: it holds the packaging code that goes with the chosen product, and Filtros
    // reads it from here. It must exist before the product's trio, which receives it as the extra
    // edit.
    Edit2 = new QLineEdit(filtros);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setVisible(false);
    EditPro = trio(g, 5, 0, QStringLiteral("Produto"), "EditPro", "bbPro", "EditProDes", ProdutoEmbalagem(), &EditProDes, Edit2);
    // The second block starts at column 4 because a trio takes four grid columns, 0 to 3 for the
    // first block. The exists clause gives a name only to a code that has fpe rows, and distinct
    // keeps a supplier with several of them from being listed more than once.
    EditForCod = trio(g, 0, 4, QStringLiteral("Principal"), "EditForCod", "bbForn", "EditForDes",
                      Registro("select pardes as fornecedor from par where parcod = :0 and exists (select 1 from fpe where fpeforparcod = parcod)",
                               "select distinct fpeforparcod as Código, pardes as fornecedor from fpe join par on parcod = fpeforparcod "
                               "where pardes like :0 order by pardes"),
                      &EditForDes);
    EditForAltCod = trio(g, 1, 4, QStringLiteral("Alternativo"), "EditForAltCod", "bbForAlt", "EditForAltDes",
                         Registro("select pardes as fornecedor from par where parcod = :0 and exists (select 1 from fae where faeforparcod = parcod)",
                                  "select distinct faeforparcod as Código, pardes as fornecedor from fae join par on parcod = faeforparcod "
                                  "where pardes like :0 order by pardes"),
                         &EditForAltDes);

    g->addWidget(new QLabel(QStringLiteral("Ordenar por:"), filtros), 2, 4);
    ComboOrdem = new QComboBox(filtros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    ComboOrdem->setEditable(true);   // a typed text is no item: no condition
    // Filtros passes the position of the chosen item, not its text, so the order of this list must
    // match what LerPrecoMedio expects. The same goes for the operations and the date types below.
    ComboOrdem->addItems(OrdensPrecoMedio());
    g->addWidget(ComboOrdem, 2, 5);
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    g->addWidget(CheckBox1, 2, 6);
    g->addWidget(new QLabel(QStringLiteral("Operações"), filtros), 3, 4);
    ComboEspecie = new QComboBox(filtros);
    ComboEspecie->setObjectName(QStringLiteral("ComboEspecie"));
    ComboEspecie->setEditable(true);   // a typed text is no item: no condition
    ComboEspecie->addItems(OperacoesPrecoMedio());
    g->addWidget(ComboEspecie, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("Data"), filtros), 4, 4);
    Dti = new QDateEdit(filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(filtros);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    g->addWidget(Dti, 4, 5);
    g->addWidget(Dtf, 4, 6);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    g->addWidget(CheckQData, 5, 5);
    ComboData = new QComboBox(filtros);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems(TiposDataPrecoMedio());
    g->addWidget(ComboData, 5, 6);
    auto *natureza = new QGroupBox(QStringLiteral("Natureza"), filtros);
    auto *ln = new QHBoxLayout(natureza);
    rbEntrada = new QRadioButton(QStringLiteral("Entrada"), natureza);
    rbSaida = new QRadioButton(QStringLiteral("Saída"), natureza);
    rbEntrada->setObjectName(QStringLiteral("rbEntrada"));
    rbSaida->setObjectName(QStringLiteral("rbSaida"));
    // Exactly one of the two is on from the start, so Filtros needs to read only rbSaida.
    rbEntrada->setChecked(true);
    ln->addWidget(rbEntrada);
    ln->addWidget(rbSaida);
    g->addWidget(natureza, 6, 4, 1, 2);
    auto *ufs = new QGroupBox(QStringLiteral("UF"), filtros);
    auto *lu = new QHBoxLayout(ufs);
    ComboUF = new QComboBox(ufs);
    ComboUF->setObjectName(QStringLiteral("ComboUF"));
    ComboUF->setEditable(true);   // a typed text is no item: no condition
    // The positions 0, 1 and 2 are what Filtros hands over as comparacaoUF; reordering or
    // translating away an item changes the condition, not just the caption.
    ComboUF->addItems({QStringLiteral("Todas"), QStringLiteral("Igual"), QStringLiteral("Diferente")});
    EditUF = new QLineEdit(ufs);
    EditUF->setObjectName(QStringLiteral("EditUF"));
    EditUF->setMaxLength(2);
    lu->addWidget(ComboUF);
    lu->addWidget(EditUF);
    g->addWidget(ufs, 6, 6);
    layout->addWidget(filtros);

    QRelEst = new QStandardItemModel(0, 6, this);
    // The titles, the cells appended in mostrar and the stretched column 1 share this order; a new
    // column has to be added in each place.
    QRelEst->setHorizontalHeaderLabels({QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Qtde."), QStringLiteral("Valor"),
                                        QStringLiteral("Média"), QStringLiteral("Peso Total")});
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(QRelEst);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(DBGrid1, 1);
    Panel1 = new QLabel(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    layout->addWidget(Panel1);

    // The period opens on the server's day, so a workstation with a wrong clock still proposes the
    // right one.
    const QDate hoje = DataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmRelNFI::ToolButton1Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TFrmRelNFI::ToolButton4Click);
    connect(tbImprimir, &QToolButton::clicked, this, &TFrmRelNFI::tbImprimirClick);
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

// Builds one filter line: label, code edit, "..." button and read-only description, in four
// columns starting at coluna, then ties them to a lookup. The grid must already be set on a
// widget, because that widget becomes the parent of the controls made here.
QLineEdit *TFrmRelNFI::trio(QGridLayout *grade, int linha, int coluna, const QString &rotulo, const char *codigo, const char *botao,
                            const char *descricao, const QPair<QString, QString> &sql, QLineEdit **descricaoEdit, QLineEdit *extra)
{
    QWidget *pai = grade->parentWidget();
    grade->addWidget(new QLabel(rotulo, pai), linha, coluna);
    auto *c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(codigo));
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(botao));
    b->setText(QStringLiteral("..."));
    auto *d = new QLineEdit(pai);
    d->setObjectName(QString::fromLatin1(descricao));
    d->setReadOnly(true);
    // Tab passes over the description, which is filled by the lookup and not typed.
    d->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(c, linha, coluna + 1);
    grade->addWidget(b, linha, coluna + 2);
    grade->addWidget(d, linha, coluna + 3);
    *descricaoEdit = d;
    // The code edit's pointer is the key, and the lookup hands the same pointer back as sender.
    // The entry is stored before the lookup is created, so the SELECTs can be answered from the
    // start.
    m_sql.insert(c, sql);
    QList<QWidget *> descricoes{d};
    // The hidden edit goes first to match the describe SELECT's columns: packaging, then
    // description. Without an extra edit the single column goes to the description.
    if (extra) descricoes = {extra, d};
    auto *l = TCriadorLookup::Create(c, descricoes, b, [this](QWidget *sender, int tipo, QString &texto) { texto = ObterSQLPesquisa(sender, tipo); });
    // Among the SELECTs given to trio only the product's use ":1", and the product is the one call
    // with an extra edit, so the company is added just there.
    if (extra) l->ParametrosAdicionais = {EmpresaAtual};
    return c;
}

// An edit that trio did not register, or a kind other than describe and list, gets an empty text.
QString TFrmRelNFI::ObterSQLPesquisa(QWidget *edit, int tipo) const
{
    const auto i = m_sql.constFind(edit);
    if (i == m_sql.constEnd()) return {};
    return tipo == slDescricao ? i->first : tipo == slLista ? i->second : QString();
}

TFiltrosPrecoMedio TFrmRelNFI::Filtros() const
{
    // Reads a whole number and gives 0 for anything else: " 12 " gives 12, while an empty text,
    // "12a" or a number too large for an int gives 0.
    auto codigo = [](const QLineEdit *e) {
        bool ok = false;
        const int n = e->text().trimmed().toInt(&ok);
        return ok ? n : 0;
    };
    TFiltrosPrecoMedio f;
    f.empresa = EmpresaAtual;
    f.saida = rbSaida->isChecked();
    // Looked up by the visible text because in an editable box the current index can still point
    // to the last chosen item while something else is typed. Text that matches no item gives -1.
    // The match is exact: for the UF, "Igual" gives 1 and "igual" gives -1.
    f.operacoes = ComboEspecie->findText(ComboEspecie->currentText());
    // This box is not editable, so -1 can only mean that nothing is selected; it is read as the
    // first date type.
    f.tipoData = qMax(0, ComboData->currentIndex());
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.comparacaoUF = ComboUF->findText(ComboUF->currentText());
    f.uf = EditUF->text();
    f.departamento = codigo(EditDeppCod);
    f.secao = codigo(EditSecpCod);
    f.categoria = codigo(EditCatCod);
    f.subcategoria = codigo(EditSCatCod);
    f.segmento = codigo(EditSegCod);
    f.produto = codigo(EditPro);
    // A packaging counts only together with a product. If the product was erased and the hidden
    // edit still holds 3, the filter gets 0 instead of a packaging without its product.
    f.embalagem = f.produto > 0 ? codigo(Edit2) : 0;
    f.fornecedor = codigo(EditForCod);
    f.fornecedorAlternativo = codigo(EditForAltCod);
    f.ordem = ComboOrdem->findText(ComboOrdem->currentText());
    f.crescente = CheckBox1->isChecked();
    return f;
}

void TFrmRelNFI::ToolButton1Click()
{
    // Grid, kept result and totals are emptied before the query runs. If LerPrecoMedio raises, the
    // window stays blank instead of showing the previous rows under the new filters, and a print
    // then finds nothing to print.
    QRelEst->removeRows(0, QRelEst->rowCount());
    m_resultado = {};
    Panel1->clear();
    m_resultado = LerPrecoMedio(Filtros());
    mostrar();
}

void TFrmRelNFI::mostrar()
{
    // Only appends, so the grid has to be empty on entry, as ToolButton1Click leaves it. The cells
    // hold texts; the typed values stay in m_resultado, where the export takes them.
    for (const TLinhaPrecoMedio &l : m_resultado.linhas) {
        QRelEst->appendRow({Item(QString::number(l.produto), true), Item(l.descricao, false), Item(l.qtde.paraTexto(), true),
                            Item(l.valor.paraTextoBR(2), true), Item(l.media.paraTextoBR(2), true), Item(l.peso.paraTextoBR(2), true)});
    }
    Panel1->setText(TextoTotaisPrecoMedio(m_resultado.totais));
}

QString TFrmRelNFI::NomeExportacao()
{
    // The time is written without colons, which Windows does not accept in file names. The stamp
    // goes down to the second, so two exports in the same second propose the same name, and no
    // extension is added here.
    return PastaAreaTrabalho() + QStringLiteral("/PreçoMedio ") + DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
}

void TFrmRelNFI::ToolButton4Click()
{
    // the six fields in the grid's order, titled by their names
    QStandardItemModel modelo(0, 6);
    modelo.setHorizontalHeaderLabels({QStringLiteral("nfipprocod"), QStringLiteral("prodes"), QStringLiteral("qtde"), QStringLiteral("valor"),
                                      QStringLiteral("media"), QStringLiteral("peso")});
    // Built from the kept result rather than from the grid's texts, so the numbers leave as
    // values. The decimal fields go through QVariant::fromValue because QVariant has no
    // constructor for a type of the program's own. Before any selection there are no rows, just
    // the titles.
    for (const TLinhaPrecoMedio &l : m_resultado.linhas)
        modelo.appendRow({Valor(l.produto), Valor(l.descricao), Valor(QVariant::fromValue(l.qtde)), Valor(QVariant::fromValue(l.valor)),
                          Valor(QVariant::fromValue(l.media)), Valor(QVariant::fromValue(l.peso))});
    // The source works on the local model through its address, so the model is declared first and
    // outlives it until the export returns.
    TFonteModelo fonte(&modelo);
    ExportarDados(fonte, NomeExportacao());
}

void TFrmRelNFI::tbImprimirClick()
{
    // The button goes off and the pending events are run at once, so that it is drawn disabled
    // before the work that holds up the event loop.
    tbImprimir->setEnabled(false);
    QApplication::processEvents();
    // Turns the button on again in its destructor, which covers the early return for an empty
    // result, the normal end and an exception from the query or the print.
    struct Reativar {
        QToolButton *b;
        ~Reativar() { b->setEnabled(true); }
    } reativar{tbImprimir};
    if (m_resultado.linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // The logged company's city, used only to open the long date line of the heading.
    const QString municipio = ValorTexto(
        SelecionarValor(QStringLiteral("select mundes from par join mun on muncod = parmuncod where parcod = :0"), EmpresaAtual));
    const TTotaisPrecoMedio &t = m_resultado.totais;
    TImpressaoPrecoMedio impressao(m_resultado.linhas);
    // The two lists run in parallel: the first name takes the first value, and so on, so a new
    // field goes into the same position of both. The total quantity is printed with no decimals,
    // the other totals with two.
    ImprimirRAV(QStringLiteral("RelNFI.RAV"),
                {QStringLiteral("Data"), QStringLiteral("DataFiltro"), QStringLiteral("qtde"), QStringLiteral("valor"), QStringLiteral("media"),
                 QStringLiteral("peso")},
                {DataPorExtensoRAV(municipio, DataHoraServidor(), false),
                 TextoDataFiltroPrecoMedio(CheckQData->isChecked(), Dti->date(), Dtf->date()), t.qtde.paraTextoBR(0), t.valor.paraTextoBR(2),
                 t.media.paraTextoBR(2), t.peso.paraTextoBR(2)});
}
