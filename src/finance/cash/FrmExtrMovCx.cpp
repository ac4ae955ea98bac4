/*
 * Shows the cash movements of a period with their totals and lets the user mark them to reconcile,
 * or export and print the statement. Filtros turns the controls into one TFiltrosExtrato, from
 * which TExtratoCaixa makes the SQL for the movements, the four summaries and the OFX grids.
 * Selecionar is the central step: it reopens those datasets, fills the balance labels and ends in
 * AplicarVerificado, which narrows the loaded rows without a new query. Marks live in QCxmv;
 * Conciliar collects them through Marcados and passes them to TConciliacaoCaixa or to the OFX
 * window.
 */
#include "finance/cash/FrmExtrMovCx.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/FormExtOFX.h"
#include "finance/cash/PinturaExtrato.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Turns a code field and its description field into the numeric codes of a filter. Text that is
// not a number gives 0 in toInt and is dropped with zeros and negatives, so the entries "3", "abc"
// and "0" leave just 3, and a field with no valid code gives an empty list.
QList<int> CodigosExtrato(const QLineEdit *codigo, const QLineEdit *descricao)
{
    QList<int> r;
    for (const QString &c : ListaCodigosSelecao(codigo, descricao))
        if (const int n = c.trimmed().toInt(); n > 0) r << n;
    return r;
}

// Reads an amount typed in the Brazilian form. A blank field gives nullopt, which keeps "no limit
// typed" apart from a limit of zero.
std::optional<Decimal> ValorExtrato(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The dots must go before the comma is replaced, or the new decimal point would be removed
    // with them: "1.234,56" becomes "1234,56" and then "1234.56".
    return Decimal::deTexto(QString(t).remove(u'.').replace(u',', u'.'));
}

// Runs after a dataset opens, since its fields are known only then. It is shared by the movement
// list, the summaries and the OFX grids: it walks the fields that are there, so a listed name that
// a dataset lacks is simply not met.
void FormatarValoresExtrato(TDataSet &ds)
{
    for (TCampo *c : ds.campos()) {
        // The mark column is the one field left writable, because marking a row changes it; the
        // rest of the row can't be edited.
        c->definirSomenteLeitura(c->nome() != QLatin1String("check"));
        if (QStringList{QStringLiteral("credito"), QStringLiteral("debito"), QStringLiteral("acumulado"), QStringLiteral("diferenca"),
                        QStringLiteral("cxmvofxtrnamt"), QStringLiteral("conciliado"), QStringLiteral("restante")}
                .contains(c->nome()))
            c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    }
}

} // namespace

// Builds the controls first, then binds datasets to grids, then lookups, then signals. The order
// matters: the bindings and connections use the pointers set earlier. No movement is read here, so
// the grids stay empty until Selecionar runs.
TFrmExtrMovCx::TFrmExtrMovCx(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmExtrMovCx"));
    setWindowTitle(QStringLiteral("Extrato de Movimentação de Caixa"));
    // Closing the window destroys it, and the datasets it holds as members go with it; no pointer
    // to the window may be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    QCxmv.Q.nome = QStringLiteral("QCxmv");
    // The date comes from the database server, not from the workstation clock, so both ends of the
    // period start on the server's current day.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    auto *cabecalho = new QLabel(QStringLiteral("EXTRATO DE MOVIMENTAÇÃO DE CAIXA [v26.09.01.01]"), corpo());
    topo->addWidget(cabecalho, 1);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    bbConciliar = new QPushButton(QStringLiteral("&Conciliar"), corpo());
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    bbResumo = new QPushButton(QStringLiteral("&Resumo"), corpo());
    ComboLayout = new QComboBox(corpo());
    ComboLayout->setObjectName(QStringLiteral("ComboLayout"));
    ComboLayout->addItems({QStringLiteral("Layout - 1"), QStringLiteral("Layout - 2")});
    topo->addWidget(new QLabel(QStringLiteral("Layout Impressão"), corpo()));
    topo->addWidget(ComboLayout);
    bbExportar = new QPushButton(QStringLiteral("Exportar Mov"), corpo());
    bbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    for (auto [b, nome] : {std::pair{bbSelecionar, "bbSelecionar"}, std::pair{bbConciliar, "bbConciliar"},
                           std::pair{bbImprimir, "bbImprimir"},
                           std::pair{bbResumo, "bbResumo"}, std::pair{bbExportar, "bbExportar"},
                           std::pair{bbSair, "bbSair"}}) {
        b->setObjectName(QString::fromLatin1(nome));
        topo->addWidget(b);
    }
    layout->addLayout(topo);

    // "Configuração": period and cash box; the tab "Filtros": the rest
    auto *configuracao = new QGroupBox(QStringLiteral("Configuração"), corpo());
    configuracao->setObjectName(QStringLiteral("GroupConfiguracao"));
    auto *filtro = new QGridLayout(configuracao);
    filtro->setVerticalSpacing(2);
    ComboData = new QComboBox(configuracao);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The position of the items matters: Filtros takes index 1 as a period by launch date, and
    // index 0 as one by reconciliation date.
    ComboData->addItems({QStringLiteral("Dt. Conciliação"), QStringLiteral("Dt. Lançamento")});
    Dti = DataFiltro(QStringLiteral("Dti"), configuracao, hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), configuracao, hoje);
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), configuracao, false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), configuracao, true);
    const auto rotulo = [](const char *t, QWidget *pai) { return new QLabel(QString::fromUtf8(t), pai); };
    filtro->addWidget(rotulo("Período", configuracao), 0, 0);
    filtro->addLayout(LinhaControles({ComboData, Dti, Dtf}), 0, 1);
    filtro->addWidget(rotulo("Caixa", configuracao), 1, 0);
    filtro->addLayout(LinhaControles({EditCxCod, EditCxDes}), 1, 1);

    PageFiltros = new QTabWidget(corpo());
    PageFiltros->setObjectName(QStringLiteral("PageFiltros"));
    auto *abaFiltros = new QWidget(PageFiltros);
    auto *outros = new QGridLayout(abaFiltros);
    outros->setVerticalSpacing(2);
    Editpar = EditFiltro(QStringLiteral("Editpar"), abaFiltros, false, 70);
    EditparDes = EditFiltro(QStringLiteral("EditparDes"), abaFiltros, true);
    EditConta = EditFiltro(QStringLiteral("EditConta"), abaFiltros, false, 70);
    EditContaDes = EditFiltro(QStringLiteral("EditContaDes"), abaFiltros, true);
    EditTcCod = EditFiltro(QStringLiteral("EditTcCod"), abaFiltros, false, 70);
    EditTcDes = EditFiltro(QStringLiteral("EditTcDes"), abaFiltros, true);
    EditEmpCod = EditFiltro(QStringLiteral("EditEmpCod"), abaFiltros, false, 70);
    EditEmpDes = EditFiltro(QStringLiteral("EditEmpDes"), abaFiltros, true);
    EditCCCod = EditFiltro(QStringLiteral("EditCCCod"), abaFiltros, false, 70);
    EditCCDes = EditFiltro(QStringLiteral("EditCCDes"), abaFiltros, true);
    EditDocnum = EditFiltro(QStringLiteral("EditDocnum"), abaFiltros);
    Edit1 = EditFiltro(QStringLiteral("Edit1"), abaFiltros, false, 90);
    Edit3 = EditFiltro(QStringLiteral("Edit3"), abaFiltros, false, 90);
    ComboBoxTipoCob = new QComboBox(abaFiltros);
    ComboBoxTipoCob->setObjectName(QStringLiteral("ComboBoxTipoCob"));
    ComboBoxTipoCob->addItems({QStringLiteral("Todos"), QStringLiteral("Débito"), QStringLiteral("Crédito")});
    auto *rotuloNatureza = rotulo("Natureza", abaFiltros);
    outros->addWidget(rotulo("Parceiro", abaFiltros), 0, 0);
    outros->addLayout(LinhaControles({Editpar, EditparDes}), 0, 1);
    outros->addWidget(rotulo("Conta", abaFiltros), 0, 2);
    outros->addLayout(LinhaControles({EditConta, EditContaDes}), 0, 3);
    outros->addWidget(rotulo("Tipo de Cobrança", abaFiltros), 1, 0);
    outros->addLayout(LinhaControles({EditTcCod, EditTcDes}), 1, 1);
    outros->addWidget(rotulo("Empresa", abaFiltros), 1, 2);
    outros->addLayout(LinhaControles({EditEmpCod, EditEmpDes}), 1, 3);
    outros->addWidget(rotulo("Centro de Custo", abaFiltros), 2, 0);
    outros->addLayout(LinhaControles({EditCCCod, EditCCDes}), 2, 1);
    outros->addLayout(LinhaControles({rotulo("Doc/ Nota Fiscal", abaFiltros), EditDocnum, rotulo("Valor do Movimento Entre:", abaFiltros), Edit1,
                                      rotulo("e", abaFiltros), Edit3, rotuloNatureza, ComboBoxTipoCob}),
                      3, 0, 1, 4);
    // the nature goes only to the second print layout: never shown
    rotuloNatureza->hide();
    ComboBoxTipoCob->hide();
    PageFiltros->addTab(abaFiltros, QStringLiteral("Filtros"));

    RgVerificado = new QGroupBox(QStringLiteral("Movimentos Verificados"), corpo());
    RgVerificado->setObjectName(QStringLiteral("RgVerificado"));
    GrupoVerificado = new QButtonGroup(RgVerificado);
    auto *verificados = new QVBoxLayout(RgVerificado);
    // The button ids follow the order of the texts: 0 for all, 1 for reconciled, 2 for not
    // reconciled. AplicarVerificado tests these numbers, so a reordered text would change the
    // filter behind it.
    int indice = 0;
    for (const char *texto : {"Todos", "Conciliados", "Não Conciliados"}) {
        auto *r = new QRadioButton(QString::fromUtf8(texto), RgVerificado);
        r->setChecked(indice == 0);
        GrupoVerificado->addButton(r, indice++);
        verificados->addWidget(r);
    }
    auto *cima = new QHBoxLayout;
    cima->addWidget(configuracao);
    cima->addWidget(PageFiltros, 1);
    cima->addWidget(RgVerificado);
    layout->addLayout(cima);

    Abas = new QTabWidget(corpo());
    Abas->setObjectName(QStringLiteral("Abas"));
    // Created without a parent; addTab below hands it to the tab widget, which then owns it along
    // with the grids inside.
    auto *divisor = new QSplitter(Qt::Vertical);
    DBGridCXMV = GradeLeitura(QStringLiteral("DBGridCXMV"), divisor);
    GrupoOfx = new QGroupBox(QStringLiteral("Extrato OFX"), divisor);
    GrupoOfx->setObjectName(QStringLiteral("GrupoOfx"));
    DBGridOfx = GradeLeitura(QStringLiteral("DBGridOfx"), GrupoOfx);
    DBGrid1 = GradeLeitura(QStringLiteral("DBGrid1"), GrupoOfx);
    auto *linhasOfx = new QHBoxLayout(GrupoOfx);
    linhasOfx->addWidget(DBGridOfx, 1);
    linhasOfx->addWidget(DBGrid1, 1);
    // The OFX panel starts hidden, and Selecionar decides on each reading whether the chosen cash
    // box calls for it.
    GrupoOfx->hide();
    Abas->addTab(divisor, QStringLiteral("Movimentos"));
    DBGridContas = GradeLeitura(QStringLiteral("DBGridContas"), Abas);
    DBGridGrupo = GradeLeitura(QStringLiteral("DBGridGrupo"), Abas);
    DBGridCentroCusto = GradeLeitura(QStringLiteral("DBGridCentroCusto"), Abas);
    DBGridCaixa = GradeLeitura(QStringLiteral("DBGridCaixa"), Abas);
    Abas->addTab(DBGridContas, QStringLiteral("Contas"));
    Abas->addTab(DBGridGrupo, QStringLiteral("Grupo de Contas"));
    Abas->addTab(DBGridCentroCusto, QStringLiteral("Centro de Custos"));
    Abas->addTab(DBGridCaixa, QStringLiteral("Caixas"));
    layout->addWidget(Abas, 1);
    // while the mark title marks or unmarks every row
    ProgressBar1 = BarraProgressoMarcacao(QStringLiteral("ProgressBar1"), corpo(), QCxmv);
    layout->addWidget(ProgressBar1);

    auto *rodape = new QHBoxLayout;
    // Makes a footer label that already reads as a zero amount, so that the footer is complete
    // before the first selection. The two labels that are not plain amounts get their own text
    // right after.
    const auto valor = [this](const char *nome) {
        auto *l = new QLabel(QStringLiteral("0,00"), corpo());
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    lbSaldoInicial = valor("lbSaldoInicial");
    lbEntradas = valor("lbEntradas");
    lbSaidas = valor("lbSaidas");
    lbDiferenca = valor("lbDiferenca");
    lbSaldoFinal = valor("lbSaldoFinal");
    lbRegistros = valor("lbRegistros");
    lbRegistros->setText(QStringLiteral("0"));
    lbSelecionados = valor("lbSelecionados");
    lbSelecionados->setText(QStringLiteral("Movimentos selecionados: 0  Total R$: 0,00"));
    const auto rotuloRodape = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    for (auto [texto, l] : {std::pair{"Saldo Inicial:", lbSaldoInicial}, std::pair{"Entradas:", lbEntradas}, std::pair{"Saídas:", lbSaidas},
                            std::pair{"Diferença:", lbDiferenca}, std::pair{"Saldo Final:", lbSaldoFinal}, std::pair{"Qtde de Registros:", lbRegistros}}) {
        rodape->addWidget(rotuloRodape(texto));
        rodape->addWidget(l);
        rodape->addSpacing(12);
    }
    rodape->addStretch(1);
    auto *dica = new QLabel(QStringLiteral("Duplo clique marca ou desmarca o movimento"), corpo());
    dica->setObjectName(QStringLiteral("lbDicaMarcacao"));
    rodape->addWidget(dica);
    rodape->addSpacing(12);
    rodape->addWidget(lbSelecionados);
    layout->addLayout(rodape);

    // The hook has to be in place before the first opening, or the fields would come up editable
    // and without the money format. QCxmvRell is not in the list, as it feeds the export and no
    // grid.
    QCxmv.Q.aposAbrir = FormatarValoresExtrato;
    for (TDataSet *ds : {&QConta, &QGrupoConta, &QCentroCusto, &QCaixa, &QCxmvOfx, &QCxmvOfxDet}) ds->aposAbrir = FormatarValoresExtrato;
    // Source for the read-only grids: with automatic editing off, typing in a cell doesn't put the
    // dataset into edit state. The window is its parent and frees it.
    const auto fonte = [this](TDataSet *ds) {
        auto *f = new TFonteDados(ds, this);
        f->definirAutoEdicao(false);
        return f;
    };
    // The mark must stay the first column: the title click, the title reset in Selecionar and the
    // "X" set by MarcarTodas address it as column 0. This grid gets a plain source, without the
    // helper that switches automatic editing off.
    VincularGrade(DBGridCXMV, new TFonteDados(&QCxmv.Q, this),
                  {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("c_cxmvempparcod"), QStringLiteral("Empresa")},
                   {QStringLiteral("cxmv_cx_des"), QStringLiteral("Caixa"), 160}, {QStringLiteral("cxmvcod"), QStringLiteral("Cod.Mov")},
                   {QStringLiteral("cxmv_d_conc"), QStringLiteral("Dt.Conc")}, {QStringLiteral("cxmvdlanc"), QStringLiteral("Dt.Lan")},
                   {QStringLiteral("credito"), QStringLiteral("Crédito")}, {QStringLiteral("debito"), QStringLiteral("Débito")},
                   {QStringLiteral("acumulado"), QStringLiteral("Acumulado")}, {QStringLiteral("cxmv_conta_id"), QStringLiteral("Cód.Conta")},
                   {QStringLiteral("conta_descricao"), QStringLiteral("Conta"), 160}, {QStringLiteral("tctdoc"), QStringLiteral("Tipo.Doc")},
                   {QStringLiteral("doc_notafiscal"), QStringLiteral("NF")}, {QStringLiteral("docparc"), QStringLiteral("Parcela")},
                   {QStringLiteral("cxmv_par_des"), QStringLiteral("Parceiro"), 160}, {QStringLiteral("cxmv_cc_id"), QStringLiteral("Cód.Centro.Custo")},
                   {QStringLiteral("cc_descricao"), QStringLiteral("Centro de Custo")}, {QStringLiteral("cxmvobs"), QStringLiteral("Obs"), 160},
                   {QStringLiteral("cxmv_fun_des"), QStringLiteral("Funcionário")}, {QStringLiteral("historico"), QStringLiteral("Histórico")}});
    // The four summaries end in the same three amount columns, so each grid below gives its own
    // code and description and appends these.
    const QList<TColunaGrade> totais{{QStringLiteral("credito"), QStringLiteral("Crédito")},
                                     {QStringLiteral("debito"), QStringLiteral("Débito")},
                                     {QStringLiteral("diferenca"), QStringLiteral("Diferença")}};
    VincularGrade(DBGridContas, fonte(&QConta),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_conta_id"), QStringLiteral("Cód.Conta")}, {QStringLiteral("conta_descricao"), QStringLiteral("Conta"), 220}} + totais);
    VincularGrade(DBGridGrupo, fonte(&QGrupoConta),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_grupoconta_cod"), QStringLiteral("Cód.Grupo")},
                                      {QStringLiteral("cxmv_grupoconta_des"), QStringLiteral("Grupo de Conta"), 220}} + totais);
    VincularGrade(DBGridCentroCusto, fonte(&QCentroCusto),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_cc_cod"), QStringLiteral("Cód.CC")}, {QStringLiteral("cxmv_cc_desc"), QStringLiteral("Centro de Custo"), 220}} +
                      totais);
    VincularGrade(DBGridCaixa, fonte(&QCaixa),
                  QList<TColunaGrade>{{QStringLiteral("cxmv_cx_cod"), QStringLiteral("Cód.Caixa")}, {QStringLiteral("cxmv_cx_des"), QStringLiteral("Caixa"), 220}} + totais);
    VincularGrade(DBGridOfx, fonte(&QCxmvOfx),
                  {{QStringLiteral("cxmvofxdtposted"), QStringLiteral("Dt.Doc")}, {QStringLiteral("cxmvofxtrntype"), QStringLiteral("Tipo")},
                   {QStringLiteral("cxmvofxtrnamt"), QStringLiteral("Valor")}, {QStringLiteral("conciliado"), QStringLiteral("Conciliado")},
                   {QStringLiteral("restante"), QStringLiteral("Restante")}});
    VincularGrade(DBGrid1, fonte(&QCxmvOfxDet),
                  {{QStringLiteral("cxmvofxtrnamt"), QStringLiteral("Valor")}, {QStringLiteral("cxmvofxchecknum"), QStringLiteral("Documento")},
                   {QStringLiteral("cxmvofxmemo"), QStringLiteral("Descrição"), 260}});
    // the current day's type shows its single lines
    QCxmvOfx.aposRolar = [this](TDataSet &) { AbrirDetalheOfx(); };
    // The painters are children of their grids and hold on to the dataset they are given, which is
    // why each grid gets one of its own. The movement grid uses another mode than the summaries.
    DBGridCXMV->setItemDelegate(new TPintorExtrato(QCxmv.Q, TPintorExtrato::Movimentos, DBGridCXMV));
    DBGridContas->setItemDelegate(new TPintorExtrato(QConta, TPintorExtrato::Resumo, DBGridContas));
    DBGridGrupo->setItemDelegate(new TPintorExtrato(QGrupoConta, TPintorExtrato::Resumo, DBGridGrupo));
    DBGridCentroCusto->setItemDelegate(new TPintorExtrato(QCentroCusto, TPintorExtrato::Resumo, DBGridCentroCusto));

    // Both the typed code and the search list accept active cash boxes only (cxsta = 'A'), so an
    // inactive one can't be resolved by its code either.
    auto *lookupCaixa = VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod = :0 and cxsta = 'A'"),
                                             QStringLiteral("select cxcod as Código, cxdes as Descrição from cx where cxdes like :0 and cxsta = 'A'"
                                                            " order by cxdes"),
                                             {EditCxDes});
    // Several boxes may be picked, which is why Filtros reads this field as a list through
    // CodigosExtrato. Charge type, company and cost centre work the same way, whereas partner and
    // account take a single code.
    lookupCaixa->MultiplaSelecao = true;
    // The coalesce keeps partners whose status is null: in SQL, null <> 'I' is not true, so
    // without it they would vanish from the lookup. Just the status 'I' is left out.
    VincularLookupCodigo(Editpar, nullptr, QStringLiteral("select pardes from par where parcod = :0 and coalesce(parsit, '') <> 'I'"),
                         QStringLiteral("select parcod as Código, pardes as Descrição, parcnpjcpf as CNPJ from par where pardes like :0"
                                        " and coalesce(parsit, '') <> 'I' order by pardes"),
                         {EditparDes});
    VincularLookupCodigo(EditConta, nullptr, QStringLiteral("select conta_descricao from conta where conta_id = :0"),
                         QStringLiteral("select conta_id as Código, conta_descricao as Descrição from conta where conta_descricao like :0"
                                        " order by conta_descricao"),
                         {EditContaDes});

    auto *lookupCobranca = VincularLookupCodigo(EditTcCod, nullptr, QStringLiteral("select tcdes from tc where tccod = :0"),
                                                QStringLiteral("select tccod as Código, tcdes as Descrição from tc where tcdes like :0 order by tcdes"),
                                                {EditTcDes});
    lookupCobranca->MultiplaSelecao = true;
    // Companies are partners that also have a row in emp, hence the join. A typed code brings back
    // parfan, while the search list is matched and ordered by pardes.
    auto *lookupEmpresa = VincularLookupCodigo(
        EditEmpCod, nullptr,
        QStringLiteral("select parfan from par join emp on empparcod = parcod where parcod = :0 and coalesce(parsit, '') <> 'I'"),
        QStringLiteral("select parcod as Código, parfan as Fantasia, pardes as \"Razão Social\", parcnpjcpf as \"CPF/CNPJ\" from par"
                       " join emp on empparcod = parcod where pardes like :0 and coalesce(parsit, '') <> 'I' order by pardes"),
        {EditEmpDes});
    lookupEmpresa->MultiplaSelecao = true;
    auto *lookupCentro = VincularLookupCodigo(EditCCCod, nullptr, QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"),
                                              QStringLiteral("select cc_id as Código, cc_descricao as Descrição from centro_custo"
                                                             " where cc_descricao like :0 order by cc_descricao"),
                                              {EditCCDes});
    lookupCentro->MultiplaSelecao = true;

    // idClicked comes from a click and not from setChecked, so DefinirVerificado can check the
    // button itself without being called a second time.
    connect(GrupoVerificado, &QButtonGroup::idClicked, this, [this](int i) { ExecutarTratandoExcecao([this, i] { DefinirVerificado(i); }); });
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // reconciling (and undoing it) marks movements that exist: the alter right
    protegerAcao(bbConciliar, TDireito::Alterar);
    connect(bbConciliar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Conciliar(); }); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(false); }); });
    connect(bbResumo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(true); }); });
    connect(bbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    // The row clicked is also the current one, so MarcarLinha needs no index and works on the
    // current record.
    connect(DBGridCXMV, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    // The title of column 0 marks or unmarks the rows; any other title searches its column.
    connect(DBGridCXMV->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGridCXMV, coluna);
    });
    // a title of a summary searches its column
    for (QTableView *g : {DBGridContas, DBGridGrupo, DBGridCentroCusto, DBGridCaixa})
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [g](int coluna) { BuscarNaColuna(g, coluna, QStringLiteral("Busca"), QStringLiteral("Registro não encontrado.")); });
    resize(1300, 680);
}

// Reads the controls anew on every call. The OFX detail, the export and the report therefore
// follow what the fields hold at that moment, which may differ from the list on screen if a field
// was changed since the last Selecionar. The "Movimentos Verificados" choice is not part of the
// result.
TFiltrosExtrato TFrmExtrMovCx::Filtros() const
{
    TFiltrosExtrato f;
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.porLancamento = ComboData->currentIndex() == 1;
    f.caixas = CodigosExtrato(EditCxCod, EditCxDes);
    f.cobrancas = CodigosExtrato(EditTcCod, EditTcDes);
    f.empresas = CodigosExtrato(EditEmpCod, EditEmpDes);
    f.centrosCusto = CodigosExtrato(EditCCCod, EditCCDes);
    // A blank or non-numeric field gives 0 here, since toInt returns 0 when it can't convert.
    f.parceiro = Editpar->text().trimmed().toInt();
    f.conta = EditConta->text().trimmed().toInt();
    f.documento = EditDocnum->text().trimmed();
    f.valorDe = ValorExtrato(Edit1);
    f.valorAte = ValorExtrato(Edit3);
    return f;
}

// Takes the filter once and uses it for the list, the summaries, the OFX totals and the balances,
// so they describe the same set of movements. It is also the refresh after reconciling and before
// printing.
void TFrmExtrMovCx::Selecionar()
{
    const TFiltrosExtrato f = Filtros();
    const TFiltroSQL movimentos = TExtratoCaixa::SQLMovimentos(f);
    QCxmv.Selecionar(movimentos.sql, movimentos.valores, {}, QString());
    const auto abrir = AbrirComFiltro;
    abrir(QConta, TExtratoCaixa::SQLResumo(f, TResumoExtrato::Conta));
    abrir(QGrupoConta, TExtratoCaixa::SQLResumo(f, TResumoExtrato::GrupoConta));
    abrir(QCentroCusto, TExtratoCaixa::SQLResumo(f, TResumoExtrato::CentroCusto));
    abrir(QCaixa, TExtratoCaixa::SQLResumo(f, TResumoExtrato::Caixa));
    abrir(QCxmvOfx, TExtratoCaixa::SQLOfx(f));
    // The balances come from their own query and not from the rows in the grid. AplicarVerificado,
    // called at the end, never touches the opening and closing balances, so these stay the same
    // whatever verified choice is on.
    const TSaldosExtrato s = TExtratoCaixa::Saldos(f);
    lbSaldoInicial->setText(s.saldoInicial.paraTextoBR(2));
    lbSaldoFinal->setText(s.saldoFinal.paraTextoBR(2));
    lbEntradas->setText(s.entradas.paraTextoBR(2));
    lbSaidas->setText(s.saidas.paraTextoBR(2));
    lbDiferenca->setText(s.diferenca().paraTextoBR(2));
    lbRegistros->setText(QString::number(QCxmv.Q.quantidadeRegistros()));
    // The OFX panel makes sense for one bank account at a time: exactly one code, no multiple
    // choice shown in the field, and a box of type 'BANCO'. The size test must come first, because
    // first() on an empty list is invalid and the && stops before it.
    GrupoOfx->setVisible(f.caixas.size() == 1 && EditCxCod->text().trimmed() != TextoVarios &&
                         ExisteRegistro(QStringLiteral("select cxtipo from cx where cxtipo = 'BANCO' and cxcod = :0"), f.caixas.first()));
    // The rows were just read again and carry no marks, so the title state and its text go back to
    // unmarked. Otherwise the next click on the title would unmark instead of mark.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGridCXMV)) m->definirTituloColuna(0, QStringLiteral(" "));
    Abas->setCurrentIndex(0);
    // Called outright, so that the detail follows the fresh filter and is closed when the new OFX
    // list is empty, without relying on a scroll event.
    AbrirDetalheOfx();
    // Goes last because it needs the open list: it puts the verified filter back on the new rows
    // and recounts the records and the selection.
    AplicarVerificado();
}

// Opens the single OFX lines for the type on the current row of QCxmvOfx. It runs both on
// scrolling and from Selecionar, and with no current row it closes the detail, so that lines of an
// earlier type don't stay on screen.
void TFrmExtrMovCx::AbrirDetalheOfx()
{
    if (!QCxmvOfx.ativo() || QCxmvOfx.vazio()) {
        QCxmvOfxDet.fechar();
        return;
    }
    AbrirComFiltro(QCxmvOfxDet, TExtratoCaixa::SQLOfxDetalhe(Filtros(), QCxmvOfx.campo(QStringLiteral("cxmvofxtrntype")).texto()));
}

// checkedId gives -1 when no button is checked; max turns that into 0, the choice that shows
// everything.
int TFrmExtrMovCx::Verificado() const { return std::max(0, GrupoVerificado->checkedId()); }

// Also usable from code: it checks the button and applies the filter. An index without a button
// leaves the checked one as it is, and the current choice is applied again.
void TFrmExtrMovCx::DefinirVerificado(int indice)
{
    if (QAbstractButton *b = GrupoVerificado->button(indice)) b->setChecked(true);
    AplicarVerificado();
}

// Filters the rows already loaded by whether cxmvcheckdt is filled, then updates the counts. It
// can run before the first selection, when just the button text changes.
void TFrmExtrMovCx::AplicarVerificado()
{
    const int indice = Verificado();
    // With reconciled rows alone on screen, the action can only be to undo, so the button says so.
    // The text doesn't decide anything: Conciliar looks at the marked rows themselves.
    bbConciliar->setText(indice == 1 ? QStringLiteral("&Desconciliar") : QStringLiteral("&Conciliar"));
    if (!QCxmv.Q.ativo()) return;
    if (indice == 0) {
        QCxmv.Q.definirFiltrado(false);
    } else {
        const bool conciliados = indice == 1;
        // A row stays when "date is null" differs from "reconciled wanted". For choice 1, a filled
        // date gives false != true and the row is kept; for choice 2, the same row gives false !=
        // false and is dropped.
        QCxmv.Q.definirFiltro([conciliados](TDataSet &ds) { return ds.campo(QStringLiteral("cxmvcheckdt")).nulo() != conciliados; });
        QCxmv.Q.definirFiltrado(true);
    }
    QCxmv.Q.primeiro();
    // the totals of what is shown
    Decimal entradas(0), saidas(0);
    const TCampo &credito = QCxmv.Q.campo(QStringLiteral("credito"));
    const TCampo &debito = QCxmv.Q.campo(QStringLiteral("debito"));
    // Reads by position, without moving the current record, so the grid doesn't scroll and no
    // scroll event fires during the sum.
    for (int i = 0; i < QCxmv.Q.quantidadeRegistros(); ++i) {
        entradas += ValorDecimal(QCxmv.Q.valorNaPosicao(i, credito));
        saidas += ValorDecimal(QCxmv.Q.valorNaPosicao(i, debito));
    }
    if (indice != 0 || QCxmv.Q.vazio()) {
        lbEntradas->setText(entradas.paraTextoBR(2));
        lbSaidas->setText(saidas.paraTextoBR(2));
        lbDiferenca->setText((entradas - saidas).paraTextoBR(2));
    }
    lbRegistros->setText(QString::number(QCxmv.Q.quantidadeRegistros()));
    AtualizarSelecao();
}

// A double click can reach the grid before anything was selected or when the filter leaves no row;
// there is then no record to mark.
void TFrmExtrMovCx::MarcarLinha()
{
    if (!QCxmv.Q.ativo() || QCxmv.Q.vazio()) return;
    ExecutarTratandoExcecao([this] { QCxmv.MarcarDesmarcar(); });
    AtualizarSelecao();
}

void TFrmExtrMovCx::MarcarTodas()
{
    if (!QCxmv.Q.ativo()) return;
    // The flag flips before the marking, so the first click after a reading marks and the next one
    // unmarks. The title then shows "X" or a blank from the same flag.
    m_titulo = !m_titulo;
    ExecutarTratandoExcecao([this] { QCxmv.MarcarTodos(m_titulo); });
    // Marking walks through the records, so the cursor is brought back to the top.
    QCxmv.Q.primeiro();
    if (TModeloDataSet *m = ModeloDaGrade(DBGridCXMV)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarSelecao();
}

// Has to follow any change of marks or filter, as the label is not bound to the dataset. Credits
// and debits are added, not set off against each other: marked totals of 100,00 and 40,00 show
// 140,00.
void TFrmExtrMovCx::AtualizarSelecao()
{
    const Decimal total = QCxmv.Total(QStringLiteral("credito")) + QCxmv.Total(QStringLiteral("debito"));
    lbSelecionados->setText(QStringLiteral("Movimentos selecionados: %1  Total R$: ").arg(QCxmv.Quantidade()) + total.paraTextoBR(2));
}

// Copies the marked rows into plain records, so that the caller can reopen the dataset while it
// still works with them. Before the first selection the result is empty.
QList<TMovimentoMarcado> TFrmExtrMovCx::Marcados()
{
    QList<TMovimentoMarcado> r;
    if (!QCxmv.Q.ativo()) return r;
    // the marked rows are read unfiltered: the verified filter is put back afterwards
    struct Refiltrar {
        TFrmExtrMovCx *janela;
        // Runs on every way out, also when ComMarcados throws, so the filter comes back in either
        // case. The empty catch is needed because an exception that leaves a destructor ends the
        // program.
        ~Refiltrar()
        {
            try {
                janela->AplicarVerificado();
            } catch (...) {
            }
        }
    } refiltrar{this};
    QCxmv.ComMarcados(QStringLiteral("Nenhum título marcado para conciliação."), [&r](TDataSet &ds) {
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            TMovimentoMarcado m;
            m.empresa = ds.campo(QStringLiteral("cxmvempparcod")).inteiro();
            m.codigo = ds.campo(QStringLiteral("cxmvcod")).inteiro();
            m.caixa = ds.campo(QStringLiteral("cxmv_cx_cod")).inteiro();
            const Decimal credito = ds.campo(QStringLiteral("credito")).decimal();
            // A movement has its amount in one of two columns: a credit of 0 with a debit of
            // 150,00 gives 150,00. The direction is not lost, as natureza carries it.
            m.valor = credito != Decimal(0) ? credito : ds.campo(QStringLiteral("debito")).decimal();
            m.natureza = ds.campo(QStringLiteral("tipo")).texto();
            m.conciliacao = ds.campo(QStringLiteral("cxmv_d_conc")).valor().toDate();
            m.parceiro = ds.campo(QStringLiteral("cxmv_par_des")).texto();
            // The same test as the verified filter: a filled cxmvcheckdt means reconciled.
            m.conciliado = !ds.campo(QStringLiteral("cxmvcheckdt")).nulo();
            r << m;
        }
    });
    return r;
}

// Chooses among three ways by the state of the marked rows. If all are reconciled, it undoes them;
// if none is and PorLinhaOfx answers true, the OFX window takes over; the remaining cases, mixed
// selections included, go to TConciliacaoCaixa::Conciliar as a reconciliation.
void TFrmExtrMovCx::Conciliar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<TMovimentoMarcado> marcados = Marcados();
    // This exit must come before the tests below: all_of and none_of are both true for an empty
    // list, so nothing marked would count as an undo.
    if (marcados.isEmpty()) return;
    const bool desfazer = std::all_of(marcados.begin(), marcados.end(), [](const TMovimentoMarcado &m) { return m.conciliado; });
    const bool nenhum = std::none_of(marcados.begin(), marcados.end(), [](const TMovimentoMarcado &m) { return m.conciliado; });
    if (nenhum && TConciliacaoCaixa().PorLinhaOfx(marcados)) {
        // One OFX window at a time: the open one is restored if minimized and brought to the
        // front, and the new marks are not passed to it. The list is not read again, since nothing
        // was reconciled here.
        if (TFormExtOFX *aberta = FormExtOFXAberta()) {
            MostrarMensagem(QStringLiteral("A tela de conciliação OFX já está aberta. A nova seleção não foi adicionada."), tmInformacao);
            aberta->showNormal();
            aberta->raise();
            return;
        }
        {
            // exec blocks until the user closes the window. The inner block destroys it before
            // Selecionar runs, so the list is read after the window has finished with it.
            TFormExtOFX janela(marcados, this);
            janela.exec();
        }
        Selecionar();
        return;
    }
    int n = 0;
    try {
        n = TConciliacaoCaixa().Conciliar(marcados, desfazer);
    } catch (...) {
        // refused or failed: the list is read again all the same (the marks are gone)
        Selecionar();
        // Passes the error on after the refresh; the button's handler made this call through
        // ExecutarTratandoExcecao, so the failure is dealt with there and the success message
        // below is skipped.
        throw;
    }
    // Read before the message is shown, so the grid behind it already has the new state.
    Selecionar();
    MostrarMensagem(desfazer ? QStringLiteral("Conciliação estornada.") : QStringLiteral("%1 movimento(s) conciliado(s).").arg(n), tmInformacao);
}

// Runs its own query into QCxmvRell and leaves the list on screen, its marks and its position
// alone. The rows follow the filter fields, not the marks or the verified choice.
void TFrmExtrMovCx::Exportar()
{
    AbrirComFiltro(QCxmvRell, TExtratoCaixa::SQLExportacao(Filtros()));
    if (QCxmvRell.vazio()) {
        MostrarMensagem(QStringLiteral("não há o que ser exportado!"), tmAdvertencia);
        return;
    }
    // The adapter wraps the dataset for the export and lives just for this call, as QCxmvRell
    // stays open in the window.
    TFonteDataSet fonte(QCxmvRell);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Extrato de Movimentação de Caixa")));
}

// Prints the statement or, with resumo, its summary, in the layout picked in ComboLayout.
void TFrmExtrMovCx::Imprimir(bool resumo)
{
    // Reading first makes the list match the fields, so the test for emptiness below isn't made on
    // an older selection. It also drops the marks made so far.
    Selecionar();
    if (QCxmv.Q.vazio()) {
        MostrarMensagem(QStringLiteral("não há o que ser impresso!"), tmAdvertencia);
        return;
    }
    // The combo counts from 0 and the reports from 1: "Layout - 1" has index 0 and gives 1. The
    // same number picks the report name and its parameters, so the two can't disagree.
    const int layout = ComboLayout->currentIndex() + 1;
    TRelatorioVisualizador r(TExtratoCaixa::NomeRelatorio(resumo, layout));
    TExtratoCaixa::ParametrosRelatorio(r, Filtros(), layout);
    r.Visualizar(frVisualizar);
}

