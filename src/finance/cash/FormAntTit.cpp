/*
 * Runs a two-tab window over two lists: Lista holds titles still to be anticipated, Antecipados
 * those already anticipated. Each search copies the filter controls into a TFiltrosAntecipacao,
 * fits the grid's columns to the chosen kind and opens the list's query. In the first grid an
 * edited row passes through the antesGravar hook, which refreshes fee and net value before the row
 * is stored. The marked rows then become TTituloAntecipar records for the service. The kind's
 * combo index (0 cheque, 1 bank slip, 2 card) steers columns, editable cells, records and report
 * name, so these places must keep the same numbering.
 */
#include "finance/cash/FormAntTit.h"

#include "finance/cash/AntecipacaoTitulos.h"
#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/MesmoValorGrade.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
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
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The columns of a kind: cheques show branch and account, bank slips and cards the document
// number, cards also the operator rate and fee and the charge-type code.
QList<TColunaGrade> ColunasAntecipacao(bool antecipados, int tipo)
{
    // The kind is the index of the type combo: 2 adds the card columns, 0 the cheque columns, and
    // 1 gets neither set.
    const bool cartao = tipo == 2;
    const auto col = [](const char *campo, const char *titulo, int largura = 0) {
        // Field names are plain ASCII, while the titles carry accents and so must be read as
        // UTF-8.
        return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
    };
    QList<TColunaGrade> c;
    // The mark must stay the first column: the header click and the "X" heading address it as
    // column 0. The list of anticipated titles has no marks and begins with the branch.
    if (!antecipados) c << col("check", " ", 20);
    // The two selects name days and fee differently: numdias and vltaxa are recomputed on edit,
    // numdiasantecip and vltaxaantecip belong to the anticipated list. A field renamed in one
    // select must be renamed in its branch here.
    c << col("docempparcod", "Filial") << col("docdlan", "Dt.Emissão") << col("doc_notafiscal", "Nota Fiscal") << col("docparc", "Parc.")
      << col("docdvenc", "Dt.Venc") << col("docantecipdt", "Dt.Antecipação") << col(antecipados ? "numdiasantecip" : "numdias", cartao ? "Nº Dias" : "Nº.Dias")
      << col("docv", "Valor") << col("doctaxaantecip", "%Taxa.Antecip") << col(antecipados ? "vltaxaantecip" : "vltaxa", "Vl.Taxa.Antecip");
    if (cartao) c << col("doctaxacartao", "%Taxa.Oper") << col("vltaxacartao", "Vl.Taxa.Oper");
    c << col("vlliq", "Vl.Líquido");
    if (cartao) c << col("doctccod", "Cód.Cob");
    c << col("tcdes", "Cobrança") << col("docnum", tipo == 0 ? "Nº.Cheque" : "Nº.Documento") << col("docbancod", "Banco");
    if (tipo == 0) c << col("docag", "Agência") << col("doccc", "C.Corrente");
    c << col("docdevparcod", "Cód.Cli") << col("pardes", "Cliente", 180) << col("doccod", "Cód.Doc") << col("docobs", "Observação");
    // the computed amounts are shown, never typed
    for (TColunaGrade &g : c)
        g.somenteLeitura = g.campo == QLatin1String("numdias") || g.campo == QLatin1String("vltaxa") || g.campo == QLatin1String("vlliq") ||
                           g.campo == QLatin1String("vltaxacartao");
    return c;
}

// The cells the user types per kind: the date and the rate always; for cheques branch and
// account, for bank slips the bank, for cards the operator rate and the charge type; the note.
QStringList CamposEditaveisAntecipacao(int tipo)
{
    // These names are the ones left writable when the list opens; a field missing here is made
    // read-only in the data set, even if the grid would let the user type in it.
    QStringList c{QStringLiteral("check"), QStringLiteral("docantecipdt"), QStringLiteral("doctaxaantecip"), QStringLiteral("docobs")};
    if (tipo == 0) c << QStringLiteral("docag") << QStringLiteral("doccc");
    else if (tipo == 1) c << QStringLiteral("docbancod");
    else c << QStringLiteral("doctaxacartao") << QStringLiteral("doctccod");
    return c;
}

// A marked row as the anticipation takes it: the cells of its kind the user edited.
TTituloAntecipar TituloDaLinha(TDataSet &ds, int tipo)
{
    // Code, date and rate go along for every kind, edited or not; the remaining members are filled
    // below according to the kind.
    TTituloAntecipar t{ds.campo(QStringLiteral("doccod")).inteiro(), ds.campo(QStringLiteral("docantecipdt")).data(),
                       ds.campo(QStringLiteral("doctaxaantecip")).decimal()};
    // only what the user typed; the operator rate of a card is always the row's
    t.observacao = ValorEditado(ds.campo(QStringLiteral("docobs")));
    // The branches mirror CamposEditaveisAntecipacao: a cell made editable there for a kind
    // reaches the service only if it is also copied here.
    if (tipo == 0) {
        t.agencia = ValorEditado(ds.campo(QStringLiteral("docag")));
        t.contaCorrente = ValorEditado(ds.campo(QStringLiteral("doccc")));
    } else if (tipo == 1) {
        t.banco = ValorEditado(ds.campo(QStringLiteral("docbancod")));
    } else {
        t.taxaCartao = QVariant::fromValue(ds.campo(QStringLiteral("doctaxacartao")).decimal());
        t.cobranca = ValorEditado(ds.campo(QStringLiteral("doctccod")));
    }
    return t;
}

// Serves both lists although their selects differ: a field the open query lacks is looked up with
// localizarCampo, comes back null and is skipped. It has to run after each opening, when the
// fields exist.
void FormatarValoresAntecipacao(TDataSet &ds)
{
    for (const char *nome : {"docv", "vltaxa", "vltaxaantecip", "vltaxacartao", "vlliq"})
        if (TCampo *c = ds.localizarCampo(QLatin1String(nome))) c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // the rates with ten decimals
    for (const char *nome : {"doctaxaantecip", "doctaxacartao"})
        if (TCampo *c = ds.localizarCampo(QLatin1String(nome))) c->definirFormatoExibicao(QStringLiteral("#,##0.0000000000"));
}

} // namespace

// Builds the widgets first, then binds grids, hooks and lookups, and connects the signals last.
// Since the combos get their initial index before their signals are connected, building the window
// starts no search of titles; the lists stay closed until the user selects or changes the kind.
TFormAntTit::TFormAntTit(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAntTit"));
    // Qt deletes the window once it is closed, so it has to be created with new and must not be
    // used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Antecipação de Títulos"));
    Lista.Q.nome = QStringLiteral("QueryDoc");
    Antecipados.Q.nome = QStringLiteral("QueryDocAntecipado");
    // Today comes from the database server rather than the workstation's clock, and is the
    // starting value of the date filters on both tabs and of the anticipation date.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("ANTECIPAÇÃO DE TÍTULOS [v21.12.09.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    tbAntecipar = new QPushButton(QStringLiteral("Antecipar"), corpo());
    tbAntecipar->setObjectName(QStringLiteral("tbAntecipar"));
    // Stays disabled until a search returns rows; SelecionarTitulosAntecipar switches it on or off
    // after each one.
    tbAntecipar->setEnabled(false);
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    topo->addWidget(titulo, 1);
    topo->addWidget(tbAntecipar);
    topo->addWidget(tbSair);
    layout->addLayout(topo);
    Paginas = new QTabWidget(corpo());
    layout->addWidget(Paginas, 1);
    const auto rotulo = [](const char *t, QWidget *p) { return new QLabel(QString::fromUtf8(t), p); };
    const auto combo = [](const char *nome, QWidget *p, const QStringList &itens, int atual) {
        auto *c = new QComboBox(p);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        c->setCurrentIndex(atual);
        return c;
    };

    // titles to anticipate
    auto *pagina1 = new QWidget(Paginas);
    auto *l1 = new QVBoxLayout(pagina1);
    auto *f1 = new QGridLayout;
    // The texts must come in the order cheque, bank slip, card, because the rest of the window
    // works with the index and not with the text.
    rgTipoTitAntecip = combo("rgTipoTitAntecip", pagina1, TextosTipoTituloAntecipacao(), 0);
    // The index goes into the filters as it is and into the report plus one, so a new option
    // belongs at the end.
    cbTipoDataAntecip = combo("cbTipoDataAntecip", pagina1, {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}, 0);
    DtiAntecip = DataFiltro(QStringLiteral("DtiAntecip"), pagina1, hoje);
    DtfAntecip = DataFiltro(QStringLiteral("DtfAntecip"), pagina1, hoje);
    chkQualquerdataAntecip = new QCheckBox(QStringLiteral("Qualquer Data"), pagina1);
    chkQualquerdataAntecip->setObjectName(QStringLiteral("chkQualquerdataAntecip"));
    EditNFAntecip = EditFiltro(QStringLiteral("EditNFAntecip"), pagina1);
    EditDocAntecip = EditFiltro(QStringLiteral("EditDocAntecip"), pagina1);
    EditDevAntecip = EditFiltro(QStringLiteral("EditDevAntecip"), pagina1, false, 70);
    EditDevDesAntecip = EditFiltro(QStringLiteral("EditDevDesAntecip"), pagina1, true);
    EditNossoNumAntecip = EditFiltro(QStringLiteral("EditNossoNumAntecip"), pagina1);
    EditGrupoCliAntecip = EditFiltro(QStringLiteral("EditGrupoCliAntecip"), pagina1, false, 70);
    EditGrupoCliDesAntecip = EditFiltro(QStringLiteral("EditGrupoCliDesAntecip"), pagina1, true);
    EditTCAntecip = EditFiltro(QStringLiteral("EditTCAntecip"), pagina1, false, 50);
    EditTCAntecip->setMaxLength(3);
    EditTCDesAntecip = EditFiltro(QStringLiteral("EditTCDesAntecip"), pagina1, true);
    EditTaxa = EditFiltro(QStringLiteral("EditTaxa"), pagina1, false, 90);
    // Thirteen characters hold two digits, the separator and ten decimals, as in "12,3456789012",
    // which matches the ten decimals the rates are shown with.
    EditTaxa->setMaxLength(13);
    DtAntecipacao = DataFiltro(QStringLiteral("DtAntecipacao"), pagina1, hoje);
    // TipoJuros reads index 1 as simple interest and any other as compound, so the order of these
    // two texts matters.
    rgTipoJurosAntecip = combo("rgTipoJurosAntecip", pagina1, {QStringLiteral("Juros composto"), QStringLiteral("Juros simples")}, 0);
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), pagina1, false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), pagina1, true);
    tbSelecionar1 = new QPushButton(QStringLiteral("&Selecionar"), pagina1);
    tbSelecionar1->setObjectName(QStringLiteral("tbSelecionar1"));
    bbImprimirAntecipar = new QPushButton(QStringLiteral("&Imprimir"), pagina1);
    bbImprimirAntecipar->setObjectName(QStringLiteral("bbImprimirAntecipar"));
    // group "Filtro" and group "Dados de Antecipação"
    auto *grupoFiltro = new QGroupBox(QStringLiteral("Filtro"), pagina1);
    grupoFiltro->setObjectName(QStringLiteral("GroupFiltroAntecip"));
    auto *lf = new QVBoxLayout(grupoFiltro);
    lf->addLayout(LinhaControles({rotulo("Tipo de Título", pagina1), rgTipoTitAntecip, cbTipoDataAntecip, DtiAntecip, DtfAntecip,
                                  chkQualquerdataAntecip, rotulo("N.Fiscal", pagina1), EditNFAntecip, rotulo("Doc/Cheque", pagina1), EditDocAntecip,
                                  rotulo("Cliente", pagina1), EditDevAntecip, EditDevDesAntecip}));
    lf->addLayout(LinhaControles({rotulo("N.Número", pagina1), EditNossoNumAntecip, rotulo("Grupo de Cliente", pagina1), EditGrupoCliAntecip,
                                  EditGrupoCliDesAntecip, rotulo("Tipo de Cobrança", pagina1), EditTCAntecip, EditTCDesAntecip}));
    auto *grupoDados = new QGroupBox(QStringLiteral("Dados de Antecipação"), pagina1);
    grupoDados->setObjectName(QStringLiteral("GroupDadosAntecip"));
    auto *ld = new QVBoxLayout(grupoDados);
    ld->addLayout(LinhaControles({rotulo("%Taxa (ao mês)", pagina1), EditTaxa, rotulo("Dt.Antecipação", pagina1), DtAntecipacao,
                                  rotulo("Tipo cálculo", pagina1), rgTipoJurosAntecip, rotulo("Caixa", pagina1), EditCxCod, EditCxDes, tbSelecionar1,
                                  bbImprimirAntecipar}));
    f1->addWidget(grupoFiltro, 0, 0);
    f1->addWidget(grupoDados, 1, 0);
    l1->addLayout(f1);
    gridAntecipar = new QTableView(pagina1);
    gridAntecipar->setObjectName(QStringLiteral("gridChequeAntecip"));
    gridAntecipar->verticalHeader()->hide();
    gridAntecipar->verticalHeader()->setDefaultSectionSize(20);
    l1->addWidget(gridAntecipar, 1);
    StatusAntecipar = new QLabel(pagina1);
    StatusAntecipar->setObjectName(QStringLiteral("StatusAntecipar"));
    l1->addWidget(StatusAntecipar);
    Paginas->addTab(pagina1, QStringLiteral("Títulos a Antecipar"));

    // anticipated titles
    auto *pagina2 = new QWidget(Paginas);
    auto *l2 = new QVBoxLayout(pagina2);
    rgTipoTit = combo("rgTipoTit", pagina2, TextosTipoTituloAntecipacao(), 0);
    // This tab has a third date to filter by, the anticipation date, and starts on it (index 2).
    cbTipoData = combo("cbTipoData", pagina2, {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento"), QStringLiteral("Dt. Antecipação")}, 2);
    Dti = DataFiltro(QStringLiteral("Dti"), pagina2, hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), pagina2, hoje);
    chkQualquerdata = new QCheckBox(QStringLiteral("Qualquer Data"), pagina2);
    chkQualquerdata->setObjectName(QStringLiteral("chkQualquerdata"));
    EditNF = EditFiltro(QStringLiteral("EditNF"), pagina2);
    EditDoc = EditFiltro(QStringLiteral("EditDoc"), pagina2);
    EditNossoNum = EditFiltro(QStringLiteral("EditNossoNum"), pagina2);
    EditDev = EditFiltro(QStringLiteral("EditDev"), pagina2, false, 70);
    EditDevDes = EditFiltro(QStringLiteral("EditDevDes"), pagina2, true);
    EditGrupoCli = EditFiltro(QStringLiteral("EditGrupoCli"), pagina2, false, 70);
    EditGrupoCliDes = EditFiltro(QStringLiteral("EditGrupoCliDes"), pagina2, true);
    EditTC = EditFiltro(QStringLiteral("EditTC"), pagina2, false, 50);
    EditTC->setMaxLength(3);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), pagina2, true);
    bbSelecionar2 = new QPushButton(QStringLiteral("&Selecionar"), pagina2);
    bbSelecionar2->setObjectName(QStringLiteral("bbSelecionar2"));
    bbImprimirAntecipados = new QPushButton(QStringLiteral("&Imprimir"), pagina2);
    bbImprimirAntecipados->setObjectName(QStringLiteral("bbImprimirAntecipados"));
    auto *grupoFiltro2 = new QGroupBox(QStringLiteral("Filtro"), pagina2);
    grupoFiltro2->setObjectName(QStringLiteral("GroupFiltroAntecipados"));
    auto *lf2 = new QVBoxLayout(grupoFiltro2);
    lf2->addLayout(LinhaControles({rotulo("Tipo de Título", pagina2), rgTipoTit, cbTipoData, Dti, Dtf, chkQualquerdata, rotulo("N.Fiscal", pagina2),
                                   EditNF, rotulo("Doc/Cheque", pagina2), EditDoc, rotulo("N.Número", pagina2), EditNossoNum, bbSelecionar2,
                                   bbImprimirAntecipados}));
    lf2->addLayout(LinhaControles({rotulo("Cliente", pagina2), EditDev, EditDevDes, rotulo("Grupo de Cliente", pagina2), EditGrupoCli, EditGrupoCliDes,
                                   rotulo("Tipo de Cobrança", pagina2), EditTC, EditTCDes}));
    l2->addWidget(grupoFiltro2);
    gridAntecipados = new QTableView(pagina2);
    gridAntecipados->setObjectName(QStringLiteral("DBGrid1"));
    gridAntecipados->verticalHeader()->hide();
    // Anticipated titles are only consulted: the grid opens no editor, and its data set has no
    // hook for recalculation.
    gridAntecipados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l2->addWidget(gridAntecipados, 1);
    StatusAntecipados = new QLabel(pagina2);
    StatusAntecipados->setObjectName(QStringLiteral("StatusBarAntecipados"));
    l2->addWidget(StatusAntecipados);
    Paginas->addTab(pagina2, QStringLiteral("Títulos Antecipados"));

    // Both grids start with the cheque columns, matching the combos' initial index 0; each search
    // later replaces them with those of its kind.
    VincularGrade(gridAntecipar, new TFonteDados(&Lista.Q, this), ColunasAntecipacao(false, 0));
    VincularGrade(gridAntecipados, new TFonteDados(&Antecipados.Q, this), ColunasAntecipacao(true, 0));
    // Runs at each opening of the query and reads the combo at that moment, so the writable fields
    // follow the kind just searched. Changing the kind has to reopen the list, which the combo's
    // signal does.
    Lista.Q.aposAbrir = [this](TDataSet &ds) {
        // the computed amounts are written by the row's recalculation (the grid shows them read-only)
        const QStringList editaveis = CamposEditaveisAntecipacao(rgTipoTitAntecip->currentIndex()) +
                                      QStringList{QStringLiteral("numdias"), QStringLiteral("vltaxa"), QStringLiteral("vltaxacartao"), QStringLiteral("vlliq")};
        // Everything not listed is locked in the data set as well, including docv and docdvenc,
        // from which the fee is calculated.
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(!editaveis.contains(c->nome()));
        FormatarValoresAntecipacao(ds);
    };
    Antecipados.Q.aposAbrir = [](TDataSet &ds) { FormatarValoresAntecipacao(ds); };
    // an edited date or rate: that row's fee again, one server call
    Lista.Q.antesGravar = [this](TDataSet &ds) {
        // Runs before the row is stored, so the typed values and the amounts derived from them are
        // saved together. The interest type is the one the combo shows now, not one kept in the
        // row.
        const TTaxasAntecipacao t = CalcularTaxaAntecipacao(ds.campo(QStringLiteral("docv")).decimal(), ds.campo(QStringLiteral("doctaxaantecip")).decimal(),
                                                            ds.campo(QStringLiteral("docantecipdt")).data(), ds.campo(QStringLiteral("docdvenc")).data(),
                                                            TipoJuros());
        // the operator fee follows the operator rate of the row, to the cent as it is posted
        const Decimal docv = ds.campo(QStringLiteral("docv")).decimal();
        // Passing through a two-decimal text drops the fractions of a cent: 333.33 at 2.5% gives
        // 8.33325 and becomes 8.33. Without this the net value would carry digits that the posted
        // amount does not have.
        const Decimal cartao = Decimal::deTexto((docv * ds.campo(QStringLiteral("doctaxacartao")).decimal() / Decimal(100)).paraTexto(2));
        ds.campo(QStringLiteral("numdias")).definirValor(t.dias);
        ds.campo(QStringLiteral("vltaxa")).definirValor(QVariant::fromValue(t.taxa));
        ds.campo(QStringLiteral("vltaxacartao")).definirValor(QVariant::fromValue(cartao));
        // Net is the face value less both fees, each already worked out above: 333.33 with an
        // anticipation fee of 10.00 and an operator fee of 8.33 leaves 315.00.
        ds.campo(QStringLiteral("vlliq")).definirValor(QVariant::fromValue(docv - t.taxa - cartao));
    };
    // the cash box takes digits only (a blank opens its list)
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditCxDes})
        ->SomenteNumeros = true;
    // The same two statements serve the client filter of both tabs: the first finds the name for a
    // typed code, the second lists clients by name.
    const QString cliDes = QStringLiteral("select pardes as Descrição from par where parcod=:0");
    const QString cliLista = QStringLiteral("select parcod as Código,pardes as Razão, parfan as Fantasia, parcnpjcpf as CNPJCPF from par"
                                            " where pardes like :0 order by Razão");
    const QString grupoDes = QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo=:0");
    const QString grupoLista = QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao");
    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditDevAntecip, nullptr, cliDes, cliLista, {EditDevDesAntecip});
    VincularLookupCodigo(EditDev, nullptr, cliDes, cliLista, {EditDevDes});
    VincularLookupCodigo(EditGrupoCliAntecip, nullptr, grupoDes, grupoLista, {EditGrupoCliDesAntecip});
    VincularLookupCodigo(EditGrupoCli, nullptr, grupoDes, grupoLista, {EditGrupoCliDes});
    // The description filled in here is more than display: the searches apply the charge type only
    // when this box is not empty.
    VincularLookupCodigo(EditTCAntecip, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDesAntecip});
    VincularLookupCodigo(EditTC, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDes});

    // The handlers run inside ExecutarTratandoExcecao because an exception must not escape from a
    // slot into Qt's event loop.
    connect(tbSelecionar1, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { SelecionarTitulosAntecipar(); }); });
    // A new kind changes columns, writable cells and rows together, so the search runs again at
    // once instead of waiting for the button.
    connect(rgTipoTitAntecip, &QComboBox::currentIndexChanged, this, [this] { ExecutarTratandoExcecao([this] { SelecionarTitulosAntecipar(); }); });
    connect(bbSelecionar2, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { SelecionarTitulosAntecipados(); }); });
    connect(rgTipoTit, &QComboBox::currentIndexChanged, this, [this] { ExecutarTratandoExcecao([this] { SelecionarTitulosAntecipados(); }); });
    connect(bbImprimirAntecipar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(false); }); });
    connect(bbImprimirAntecipados, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(true); }); });
    // anticipating settles documents that exist: the alter right
    protegerAcao(tbAntecipar, TDireito::Alterar);
    // Needs no wrapper around the call, since Antecipar catches the errors of its own work and
    // shows them.
    connect(tbAntecipar, &QPushButton::clicked, this, [this] { Antecipar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Double click is free for marking because the grid's edit triggers leave it out; adding it
    // there would open an editor on the same gesture.
    connect(gridAntecipar, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    // The heading of the mark column toggles all rows; any other heading opens a search in that
    // column.
    connect(gridAntecipar->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(gridAntecipar, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    DefinirTextoPainel(this, 0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    resize(1300, 640);
}

// One source for the interest code used by the select, by the recalculation of an edited row and
// by the service, so the three follow the same combo: "S" for index 1, otherwise "C".
QString TFormAntTit::TipoJuros() const
{
    return rgTipoJurosAntecip->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("C");
}

// Reads the filters, sets the grid up for the kind and opens the list, then resets what depended
// on the previous rows: the mark-all state, the edit triggers, the button and the status line.
void TFormAntTit::SelecionarTitulosAntecipar()
{
    TFiltrosAntecipacao f;
    f.tipo = rgTipoTitAntecip->currentIndex();
    f.qualquerData = chkQualquerdataAntecip->isChecked();
    f.tipoData = cbTipoDataAntecip->currentIndex();
    f.de = DtiAntecip->date();
    f.ate = DtfAntecip->date();
    f.notaFiscal = EditNFAntecip->text();
    f.documento = EditDocAntecip->text();
    // A blank or non-numeric text converts to 0, so no check is needed before filling the filter.
    f.cliente = EditDevAntecip->text().trimmed().toInt();
    f.grupoClientes = EditGrupoCliAntecip->text().trimmed().toInt();
    // the charge type narrows the list once it is described
    if (!EditTCDesAntecip->text().trimmed().isEmpty()) f.cobranca = EditTCAntecip->text().trimmed().toInt();
    Decimal taxa;
    try {
        // The comma typed as decimal separator becomes a point before conversion: "2,5" is read as
        // 2.5.
        taxa = Decimal::deTexto(EditTaxa->text().trimmed().replace(u',', u'.'));
    } catch (...) {
        // A text that cannot be converted counts as a rate of zero; the titles are still listed,
        // and the rate can be typed row by row.
        taxa = Decimal(0);
    }
    // the grid of the chosen kind
    if (TModeloDataSet *m = ModeloDaGrade(gridAntecipar)) m->definirColunas(ColunasAntecipacao(false, f.tipo));
    // The grid's object name changes with the kind too, so code that looks it up by name has to
    // expect any of the three.
    gridAntecipar->setObjectName(f.tipo == 1 ? QStringLiteral("gridBoletoAntecip") : f.tipo == 2 ? QStringLiteral("gridCartaoAntecip")
                                                                                                : QStringLiteral("gridChequeAntecip"));
    // Rate, date and interest type are values of the select itself. Typing a new rate in the box
    // therefore changes no row already listed; a new search is needed, or an edit in the row.
    Lista.Selecionar(SQLTitulosAntecipar(), ValoresTitulosAntecipar(EmpresaAtual, taxa, DtAntecipacao->date(), TipoJuros()), CondicoesTitulosAntecipar(f),
                     OrdemAntecipacao());
    // Without this reset, a header click after a new search could clear marks instead of setting
    // them, because the flag would still describe the previous rows.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(gridAntecipar)) m->definirTituloColuna(0, QStringLiteral(" "));
    const bool linhas = !Lista.Q.vazio();
    // Editing starts by a click on the selected cell, the edit key or typing; double click is left
    // out because it marks the row. An empty list accepts no editing.
    gridAntecipar->setEditTriggers(linhas ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
    tbAntecipar->setEnabled(linhas);
    AtualizarStatus();
}

// Counterpart of the first tab's search. It takes no rate, date of anticipation or interest type,
// because the fees here were fixed when the titles were anticipated; the company is the select's
// only own value.
void TFormAntTit::SelecionarTitulosAntecipados()
{
    TFiltrosAntecipacao f;
    f.tipo = rgTipoTit->currentIndex();
    f.qualquerData = chkQualquerdata->isChecked();
    f.tipoData = cbTipoData->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.notaFiscal = EditNF->text();
    f.documento = EditDoc->text();
    f.cliente = EditDev->text().trimmed().toInt();
    f.grupoClientes = EditGrupoCli->text().trimmed().toInt();
    // As on the first tab, a charge code without its description leaves the filter's cobranca
    // untouched.
    if (!EditTCDes->text().trimmed().isEmpty()) f.cobranca = EditTC->text().trimmed().toInt();
    if (TModeloDataSet *m = ModeloDaGrade(gridAntecipados)) m->definirColunas(ColunasAntecipacao(true, f.tipo));
    gridAntecipados->setObjectName(f.tipo == 1 ? QStringLiteral("DBGrid2") : f.tipo == 2 ? QStringLiteral("DBGrid3") : QStringLiteral("DBGrid1"));
    Antecipados.Selecionar(SQLTitulosAntecipados(), {EmpresaAtual}, CondicoesTitulosAntecipados(f), OrdemAntecipacao());
    StatusAntecipados->setText(QStringLiteral("Nº de Títulos: ") + QString::number(Antecipados.Q.quantidadeRegistros()));
}

// Toggles the mark of the current row. The guard matters because a double click can arrive when
// the list is closed or has no current row to mark.
void TFormAntTit::MarcarLinha()
{
    if (!Lista.Q.ativo() || Lista.Q.vazio()) return;
    ExecutarTratandoExcecao([this] {
        Lista.MarcarDesmarcar();
        AtualizarStatus();
    });
}

// Alternates between marking and clearing: the first click after a search sets the flag, marks all
// rows and heads the column "X", the second clears them. Marks made row by row do not change the
// flag, so after marking two rows by hand the next header click still marks all.
void TFormAntTit::MarcarTodas()
{
    if (!Lista.Q.ativo()) return;
    m_titulo = !m_titulo;
    ExecutarTratandoExcecao([this] { Lista.MarcarTodos(m_titulo); });
    if (TModeloDataSet *m = ModeloDaGrade(gridAntecipar)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarStatus();
}

// Must be called after anything that changes marks, values or rows, since nothing updates the line
// by itself. The row count is read only from an open list and is 0 otherwise.
void TFormAntTit::AtualizarStatus()
{
    StatusAntecipar->setText(QStringLiteral("Nº títulos selecionados: ") + QString::number(Lista.Quantidade()) +
                             QStringLiteral("   Total títulos selecionados: ") + Lista.Total(QStringLiteral("docv")).paraTextoBR(2) +
                             QStringLiteral("   Nº de Títulos: ") + QString::number(Lista.Q.ativo() ? Lista.Q.quantidadeRegistros() : 0));
}

// Checks right, list and cash box, collects the marked rows, asks for confirmation and hands all
// titles to the service in a single call. Errors end in a message here, and the button and status
// are refreshed whatever the outcome.
void TFormAntTit::Antecipar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!Lista.Q.ativo()) return;
    // A blank or non-numeric code converts to 0 and is refused here, before any question is asked.
    if (EditCxCod->text().trimmed().toInt() == 0) {
        MostrarMensagem(QStringLiteral("Informe o Caixa."), tmAdvertencia);
        EditCxCod->setFocus();
        return;
    }
    try {
        // Keeps the controls detached from the list while the marked rows are walked through. It
        // is released when the try block is left, also by an exception, so the grid is live again
        // before an error message appears.
        TControlesDesabilitados congelado(Lista.Q);
        Lista.ComMarcados(QStringLiteral("Selecione ao menos um Título."), [this](TDataSet &marcados) {
            QList<TTituloAntecipar> titulos;
            const int tipo = rgTipoTitAntecip->currentIndex();
            // The records are complete before the question is shown. Answering no leaves only this
            // lambda: nothing is sent, and the refresh at the end of the method still runs.
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) titulos << TituloDaLinha(marcados, tipo);
            if (MostrarMensagem(QStringLiteral("Deseja antecipar os títulos selecionados?"), tmConfirmacao) != mrYes) return;
            TServicoAntecipacao().Antecipar(rgTipoTitAntecip->currentIndex(), EditCxCod->text().trimmed().toInt(), TipoJuros(), titulos);
        });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbAntecipar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
    AtualizarStatus();
}

// Sends the report the filter controls as they stand now, not the rows on screen. Marks and edited
// cells therefore do not reach it, and a filter changed since the last search already counts.
void TFormAntTit::Imprimir(bool antecipados)
{
    const int tipo = (antecipados ? rgTipoTit : rgTipoTitAntecip)->currentIndex();
    // The report is chosen by the tab's prefix plus the suffix of the kind, so each kind needs its
    // report in both series.
    TRelatorioVisualizador r((antecipados ? QStringLiteral("zb_ant_tit_antecipado_") : QStringLiteral("zb_ant_tit_antecipar_")) +
                             SufixoRelatorioAntecipacao(tipo));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), (antecipados ? chkQualquerdata : chkQualquerdataAntecip)->isChecked() ? QStringLiteral("S")
                                                                                                                          : QStringLiteral("N"));
    // The report counts the date types from 1: "Dt. Vencimento" is index 1 and goes as 2, and the
    // second tab's "Dt. Antecipação" goes as 3.
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), (antecipados ? cbTipoData : cbTipoDataAntecip)->currentIndex() + 1);
    // With a valid date and an empty QTime, QDateTime takes midnight, so the parameter carries the
    // day alone.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime((antecipados ? Dti : DtiAntecip)->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime((antecipados ? Dtf : DtfAntecip)->date(), QTime()));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametroInteiro(QStringLiteral("P_TIPOTIT"), tipo);
    // These filters go as typed, without conversion to numbers, so a blank box arrives as an empty
    // text and not as 0.
    r.AdicionarParametro(QStringLiteral("P_NF"), (antecipados ? EditNF : EditNFAntecip)->text());
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), (antecipados ? EditDoc : EditDocAntecip)->text());
    r.AdicionarParametro(QStringLiteral("P_NNUM"), (antecipados ? EditNossoNum : EditNossoNumAntecip)->text());
    r.AdicionarParametro(QStringLiteral("P_CLI"), (antecipados ? EditDev : EditDevAntecip)->text());
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), (antecipados ? EditGrupoCli : EditGrupoCliAntecip)->text());
    r.AdicionarParametro(QStringLiteral("P_TCCOD"), (antecipados ? EditTC : EditTCAntecip)->text());
    r.Visualizar(0);
}

// Takes the value ready, with the question left to FormKeyDown, so it can be called without a
// dialog. The status follows because a change to docv or to the marks would alter the totals.
void TFormAntTit::MesmoValor(const QString &valor)
{
    AtribuirMesmoValor(this, gridAntecipar, Lista, valor);
    AtualizarStatus();
}

// Handles its two keys before the base class and sets tecla to 0 when it has used one; other keys,
// and these two when their condition fails, go on to the base.
void TFormAntTit::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Only the grid itself counts: with the focus in a filter box or in an open cell editor, F9 is
    // passed on.
    if (tecla == Qt::Key_F9 && gridAntecipar->hasFocus()) {
        tecla = 0;
        // No value returned means the question was cancelled, and the rows stay as they were. An
        // empty text is still a value and is assigned.
        if (const std::optional<QString> valor = PerguntarMesmoValor(this, gridAntecipar)) ExecutarTratandoExcecao([&] { MesmoValor(*valor); });
        return;
    }
    // The test looks at the first tab's list whichever tab is showing. The key is used up even
    // when the answer is no; with no titles listed, the base class decides what Esc does.
    if (tecla == Qt::Key_Escape && Lista.Q.ativo() && !Lista.Q.vazio()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
