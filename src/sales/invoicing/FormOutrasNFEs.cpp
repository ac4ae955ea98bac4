/*
 * Types an outgoing invoice into a draft kept by m_digitacao and turns it into a stored one. Novo,
 * Editar and Duplicar fill the draft, mostrarCabecalho shows it and definirEdicao(true) opens the
 * controls; m_editando then gates the edit handlers. Leaving a header edit saves the header to the
 * draft. For an item, SairProduto resolves product and packaging, SairQuantidade proposes the
 * taxes and IncluirItem writes it. While typing, m_lista, the rows of m_itens and m_totais have to
 * change together. Gravar stores the draft, and CarregarNota shows the result in view mode.
 */
#include "sales/invoicing/FormOutrasNFEs.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/invoicing/GravacaoOutraNota.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Name of the user setting that keeps the product search mode between sessions. The constructor
// reads it and FormDestroy writes it.
const QString kRegistroModoOutrasNFEs = QStringLiteral("nf_bbpro_Caption");

// The caption is also the value stored in the user setting, and the constructor compares with the
// same "Ref." and "C.B." texts. Changing a caption here without changing it there loses the saved
// mode, which then falls back to the product code.
QString legendaModoOutrasNFEs(TModoBuscaProduto m)
{
    switch (m) {
    case TModoBuscaProduto::Referencia: return QStringLiteral("Ref.");
    case TModoBuscaProduto::CodigoBarras: return QStringLiteral("C.B.");
    default: return QStringLiteral("Pro.");
    }
}

// Two decimals unless another pattern is given; the grid asks for four for multiple, cost and
// quantity. Texts placed in the item panel are read back by TextoParaValor in itemDoPainel, so a
// new pattern must stay readable to it.
QString valorOutrasNFEs(const Decimal &d, const char *formato = "#,##0.00") { return FormatarNumero(QString::fromLatin1(formato), d); }

} // namespace

// The draft is opened for the logged user and company, with "?" and 1 in their place when there is
// none. montarTela has to run before DefinirModoBusca and definirEdicao, because both touch the
// widgets it creates.
TFormOutrasNFEs::TFormOutrasNFEs(QWidget *pai)
    : TFormBase(pai), m_digitacao(std::make_unique<TDigitacaoOutraNota>(UsuarioLogado.isEmpty() ? QStringLiteral("?") : UsuarioLogado,
                                                                       EmpresaAtual > 0 ? EmpresaAtual : 1))
{
    setObjectName(QStringLiteral("FormOutrasNFEs"));
    setWindowTitle(QStringLiteral("Saída de Outras NFs"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    montarTela();
    const QString modo = LerRegistroUsuario(kRegistroModoOutrasNFEs);
    DefinirModoBusca(modo == QLatin1String("Ref.")   ? TModoBuscaProduto::Referencia
                     : modo == QLatin1String("C.B.") ? TModoBuscaProduto::CodigoBarras
                                                     : TModoBuscaProduto::Codigo);
    // If the setting cannot be read, the window still opens and m_qtdeFracionada is false.
    try {
        m_qtdeFracionada = TTributacaoOutraNota::UsaQtdeFracionada(EmpresaAtual);
    } catch (const std::exception &) {
        m_qtdeFracionada = false;
    }
    definirEdicao(false);
}

TFormOutrasNFEs::~TFormOutrasNFEs() = default;

// Creates the widgets, then the connections and lookups that use them. The order matters within it
// too: lambdas and lookups take the widget pointers by value, so the edits must exist before they
// are passed on.
void TFormOutrasNFEs::montarTela()
{
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TituloPainel, corpo());
    titulo->setObjectName(QStringLiteral("Panel5"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    // Holds the addresses of the button members, so one loop creates each button and stores it in
    // its member.
    const struct {
        QPushButton **b;
        const char *nome, *texto;
    } botoes[] = {{&tbNovo, "tbNovo", "&Novo"},       {&tbEditar, "tbEditar", "Editar"},       {&tbGravar, "tbGravar", "&Gravar"},
                  {&tbSelecionar, "tbSelecionar", "Buscar"}, {&tbDuplicar, "tbDuplicar", "Duplicar"}, {&tbImprimir, "tbImprimir", "&Imprimir"},
                  {&tbSair, "tbSair", "&Sair"}};
    for (const auto &b : botoes) {
        *b.b = new QPushButton(QString::fromUtf8(b.texto), corpo());
        (*b.b)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.b);
    }
    barra->addStretch();
    layout->addLayout(barra);

    // A read-only edit also takes no focus, so moving through the controls passes from one typed
    // edit to the next.
    const auto edit = [this](const char *nome, QWidget *pai, bool somenteLeitura = false) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        if (somenteLeitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    auto *cab = new QGroupBox(QStringLiteral("Nota Fiscal"), corpo());
    auto *g = new QGridLayout(cab);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(2);
    DBEditNFNum = edit("DBEditNFNum", cab, true);
    DBEditNFNum->setMaxLength(8);
    DBEditNFSerie = edit("DBEditNFSerie", cab, true);
    DBEditParCod = edit("DBEditParCod", cab);
    EditParDes = edit("EditParDes", cab, true);
    DBEditOpnfCod = edit("DBEditOpnfCod", cab);
    EditOpNFDes = edit("EditOpNFDes", cab, true);
    DBEditTranspCod = edit("DBEditTranspCod", cab);
    DBEditVeiCod = edit("DBEditVeiCod", cab);
    DBEditNFVol = edit("DBEditNFVol", cab);
    EditCentroCustoCod = edit("EditCentroCustoCod", cab);
    EditContaCod = edit("EditContaCod", cab);
    EditUF = edit("EditUF", cab);
    EditMun = edit("EditMun", cab);
    // each code with its list button and descriptions beside it
    const auto botao = [cab](QToolButton *&b, const char *nome, const char *dica) {
        b = new QToolButton(cab);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromUtf8(dica));
        b->setFocusPolicy(Qt::NoFocus);
    };
    botao(bbPar, "bbPar", "Listagem de Clientes");
    botao(bbOpNF, "bbOpNF", "Listagem de Operações");
    botao(bbTransp, "bbTransp", "Listagem de Transportadoras");
    botao(bbVei, "bbVei", "Listagem de Veículos");
    botao(bbCentroCusto, "bbCentroCusto", "Listagem de Centros de Custo");
    botao(bbConta, "bbConta", "Listagem de Contas");
    botao(bbUF, "bbUF", "Listagem de Estados");
    botao(bbMun, "bbMun", "Listagem de Municípios");
    EditParFan = edit("EditParFan", cab, true);
    EditTranspDes = edit("EditTranspDes", cab, true);
    EditVeiDes = edit("EditVeiDes", cab, true);
    EditVeiPlaca = edit("EditVeiPlaca", cab, true);
    EditCentroCustoDes = edit("EditCentroCustoDes", cab, true);
    EditContaDes = edit("EditContaDes", cab, true);
    EditUFDes = edit("EditUFDes", cab, true);
    EditMunDes = edit("EditMunDes", cab, true);
    const auto linha = [cab](std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(cab);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        // Edits share the spare width while a list button keeps its own size.
        for (QWidget *x : ws) h->addWidget(x, x->inherits("QToolButton") ? 0 : 1);
        return w;
    };
    QWidget *linhaPar = linha({DBEditParCod, bbPar});
    QWidget *linhaParDes = linha({EditParDes, EditParFan});
    QWidget *linhaOp = linha({DBEditOpnfCod, bbOpNF});
    QWidget *linhaTransp = linha({DBEditTranspCod, bbTransp, EditTranspDes});
    QWidget *linhaVei = linha({DBEditVeiCod, bbVei, EditVeiDes, EditVeiPlaca});
    QWidget *linhaCC = linha({EditCentroCustoCod, bbCentroCusto, EditCentroCustoDes});
    QWidget *linhaConta = linha({EditContaCod, bbConta, EditContaDes});
    QWidget *linhaUF = linha({EditUF, bbUF, EditUFDes});
    QWidget *linhaMun = linha({EditMun, bbMun, EditMunDes});
    cbModelo = new QComboBox(cab);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // gravarCabecalho stores the first two characters of the chosen text, "55" or "01", so an
    // item's text must begin with its code. mostrarCabecalho relies on "01" being at index 1.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    cbTipoFrete = new QComboBox(cab);
    cbTipoFrete->setObjectName(QStringLiteral("cbTipoFrete"));
    // The first letter, C or F, is what gets stored, and mostrarCabecalho expects the F entry at
    // index 1.
    cbTipoFrete->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    // Row, column and width of each header control. A labelled control moves one column to the
    // right of its label: "Cliente" at column 0 has its edit in column 1. An entry with an empty
    // label uses its own column, so the customer names start at column 2 and span 5.
    const struct {
        const char *rotulo;
        QWidget *w;
        int linha, coluna, largura;
    } cabecalho[] = {{"Número", DBEditNFNum, 0, 0, 1},      {"Série", DBEditNFSerie, 0, 2, 1},      {"Modelo", cbModelo, 0, 4, 1},
                     {"Frete", cbTipoFrete, 0, 6, 1},       {"Cliente", linhaPar, 1, 0, 1},         {"", linhaParDes, 1, 2, 5},
                     {"Operação", linhaOp, 2, 0, 1},        {"", EditOpNFDes, 2, 2, 5},             {"Transportadora", linhaTransp, 3, 0, 3},
                     {"Veículo", linhaVei, 3, 4, 3},        {"Volumes", DBEditNFVol, 6, 4, 1},      {"C. Custo", linhaCC, 4, 0, 3},
                     {"Conta", linhaConta, 4, 4, 3},        {"UF Saída", linhaUF, 6, 0, 3},         {"Mun. Saída", linhaMun, 7, 0, 3}};
    for (const auto &c : cabecalho) {
        if (*c.rotulo) g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), cab), c.linha, c.coluna);
        g->addWidget(c.w, c.linha, c.coluna + (*c.rotulo ? 1 : 0), 1, c.largura);
    }
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(44);
    g->addWidget(new QLabel(QStringLiteral("Observação"), cab), 5, 0);
    g->addWidget(MemoObs, 5, 1, 1, 7);
    layout->addWidget(cab);

    auto *painel = new QGroupBox(QStringLiteral("Item"), corpo());
    // This name is used by limparPainel to find the edits to clear, so it has to change in both
    // places.
    painel->setObjectName(QStringLiteral("PanelProduto"));
    auto *p = new QGridLayout(painel);
    p->setContentsMargins(4, 4, 4, 4);
    p->setVerticalSpacing(2);
    bbseta = new QPushButton(painel);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    Edit10 = edit("Edit10", painel);
    EditUveCod = edit("EditUveCod", painel);
    EditProDes = edit("EditProDes", painel, true);
    EditUveDes = edit("EditUveDes", painel, true);
    EditQtdeDisp = edit("EditQtdeDisp", painel, true);
    EditUN = edit("EditUN", painel, true);
    EditValor = edit("EditValor", painel);
    EditQtde = edit("EditQtde", painel);
    bbPro = new QToolButton(painel);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    bbPro->setToolTip(QStringLiteral("Listagem de Produtos"));
    bbPro->setFocusPolicy(Qt::NoFocus);
    auto *produto = new QHBoxLayout;
    produto->setSpacing(2);
    produto->addWidget(Edit10, 1);
    produto->addWidget(bbPro);
    p->addWidget(bbseta, 0, 0);
    p->addLayout(produto, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Emb."), painel), 0, 2);
    p->addWidget(EditUveCod, 0, 3);
    p->addWidget(EditProDes, 0, 4, 1, 4);
    p->addWidget(EditUveDes, 0, 8, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Un"), painel), 0, 10);
    p->addWidget(EditUN, 0, 11);
    // The first three entries have no object name because their edits were created above; the loop
    // creates the others and then places them all in the same grid.
    const struct {
        QLineEdit **e;
        const char *nome, *rotulo;
    } tributos[] = {{&EditQtdeDisp, nullptr, "Disp."},  {&EditValor, nullptr, "Custo"},          {&EditQtde, nullptr, "Qtde"},
                    {&EditCFOP, "EditCFOP", "CFOP"},    {&EditCST, "EditCST", "CST"},            {&EditCSOSN, "EditCSOSN", "CSOSN"},
                    {&EditAliqICMS, "EditAliqICMS", "Aliq.ICMS"}, {&EditPautaICMS, "EditPautaICMS", "Pauta"}, {&EditBCICMS, "EditBCICMS", "BC.ICMS"},
                    {&EditVLICMS, "EditVLICMS", "Vl.ICMS"}, {&EditAliqCredSN, "EditAliqCredSN", "Aliq.Cred.SN"},
                    {&EditVlCredSN, "EditVlCredSN", "Vl.Cred.SN"}, {&EditAliqICMSST, "EditAliqICMSST", "Aliq.ST"},
                    {&EditPautaICMSST, "EditPautaICMSST", "Pauta ST"}, {&EditBCST, "EditBCST", "BC.ST"}, {&EditVlST, "EditVlST", "Vl.ST"},
                    {&EditCSTIPI, "EditCSTIPI", "CST IPI"}, {&EditAliqIPI, "EditAliqIPI", "Aliq.IPI"}, {&EditPautaIPI, "EditPautaIPI", "Pauta IPI"},
                    {&EditVlIPI, "EditVlIPI", "Vl.IPI"},  {&EditAliqIBSMun, "EditAliqIBSMun", "IBS Mun. %"},
                    {&EditRedIBSMun, "EditRedIBSMun", "Red. %"}, {&EditBCIBSMun, "EditBCIBSMun", "BC"}, {&EditVlIBSMun, "EditVlIBSMun", "Valor"},
                    {&EditAliqIBSUF, "EditAliqIBSUF", "IBS UF %"}, {&EditRedIBSUF, "EditRedIBSUF", "Red. %"}, {&EditBCIBSUF, "EditBCIBSUF", "BC"},
                    {&EditVlIBSUF, "EditVlIBSUF", "Valor"}, {&EditAliqCBS, "EditAliqCBS", "CBS %"}, {&EditRedCBS, "EditRedCBS", "Red. %"},
                    {&EditBCCBS, "EditBCCBS", "BC"},      {&EditVlCBS, "EditVlCBS", "Valor"}};
    int n = 0;
    for (const auto &t : tributos) {
        if (t.nome) *t.e = edit(t.nome, painel);
        // Six label and edit pairs to a row, starting under the product row. Entry 11 (Vl.Cred.SN)
        // goes to row 2, column 10. The 32 entries end in row 6, and a 37th would land on row 7,
        // where the additional information sits.
        const int linha = 1 + n / 6, coluna = (n % 6) * 2;
        p->addWidget(new QLabel(QString::fromUtf8(t.rotulo), painel), linha, coluna);
        p->addWidget(*t.e, linha, coluna + 1);
        ++n;
    }
    EditInfAdc = edit("EditInfAdc", painel);
    p->addWidget(new QLabel(QStringLiteral("Inf. Adicionais"), painel), 7, 0);
    p->addWidget(EditInfAdc, 7, 1, 1, 11);
    layout->addWidget(painel);

    DBGrid2 = new QTableView(corpo());
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->setDefaultSectionSize(20);
    m_itens = new QStandardItemModel(0, 0, this);
    // The column order has to match linhaOutrasNFEs and the partial rows built in CarregarNota,
    // which fill cells by position.
    m_itens->setHorizontalHeaderLabels({QStringLiteral("Cód.Pro"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Mult"),
                                        QStringLiteral("Custo"), QStringLiteral("Qtde"), QStringLiteral("Custo Total"), QStringLiteral("CFOP"),
                                        QStringLiteral("CST"), QStringLiteral("Aliq.ICMS"), QStringLiteral("BC.ICMS"), QStringLiteral("Vl.ICMS"),
                                        QStringLiteral("Vl.ST"), QStringLiteral("CST IPI"), QStringLiteral("Vl.IPI"),
                                        QStringLiteral("Inf. Adicionais")});
    DBGrid2->setModel(m_itens);
    layout->addWidget(DBGrid2, 1);
    auto *status = new QHBoxLayout;
    PainelItens = new QLabel(corpo());
    PainelTotal = new QLabel(corpo());
    status->addWidget(PainelItens);
    status->addWidget(PainelTotal);
    status->addStretch();
    layout->addLayout(status);
    resize(1200, 690);

    // Runs the button's method inside ExecutarTratandoExcecao, because Qt does not support
    // exceptions that leave a slot. The edit handlers below are wrapped in the same way.
    const auto acao = [this](QPushButton *b, void (TFormOutrasNFEs::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { ExecutarTratandoExcecao([this, f] { (this->*f)(); }); });
    };
    acao(tbNovo, &TFormOutrasNFEs::Novo);
    acao(tbEditar, &TFormOutrasNFEs::Editar);
    acao(tbGravar, &TFormOutrasNFEs::Gravar);
    acao(tbSelecionar, &TFormOutrasNFEs::Buscar);
    acao(tbDuplicar, &TFormOutrasNFEs::Duplicar);
    acao(tbImprimir, &TFormOutrasNFEs::Imprimir);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // "Editar" reopens a saved invoice, whose items are written at once; "Duplicar" starts a new one
    protegerAcao(tbEditar, TDireito::Alterar);
    protegerAcao(tbDuplicar, TDireito::Incluir);
    // Cycles code, reference, bar code and back to code. DefinirModoBusca changes the caption
    // along with the mode.
    connect(bbseta, &QPushButton::clicked, this, [this] {
        DefinirModoBusca(m_modo == TModoBuscaProduto::Codigo       ? TModoBuscaProduto::Referencia
                         : m_modo == TModoBuscaProduto::Referencia ? TModoBuscaProduto::CodigoBarras
                                                                   : TModoBuscaProduto::Codigo);
    });
    connect(Edit10, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairProduto(); }); });
    connect(bbPro, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarProdutos(); }); });
    Edit10->installEventFilter(this);
    // The packaging edit shares the product's exit: with a packaging filled in, SairProduto skips
    // the search and goes on with the pair.
    connect(EditUveCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairProduto(); }); });
    connect(EditQtde, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairQuantidade(); }); });
    // These are the rates, bases, reductions and fixed amounts from which a tax value is worked
    // out. The resulting value edits are not connected, so a tax value typed by hand stays until
    // one of the fields behind it is left.
    for (QLineEdit *e : {EditAliqICMS, EditBCICMS, EditPautaICMS, EditAliqCredSN, EditAliqICMSST, EditBCST, EditPautaICMSST, EditAliqIPI,
                         EditPautaIPI, EditAliqIBSMun, EditRedIBSMun, EditBCIBSMun, EditAliqIBSUF, EditRedIBSUF, EditBCIBSUF, EditAliqCBS,
                         EditRedCBS, EditBCCBS})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { Recalcular(e); });
    connect(DBEditParCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { alterarParceiro(); }); });
    connect(DBEditOpnfCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { alterarOperacao(); }); });
    // the customer and the operation keep their own exit (the refusals once items exist); their
    // list buttons choose and then run it
    connect(bbPar, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // The list is opened from here and not by the button alone, so that a chosen customer
            // passes the same checks as a typed one, including the refusal once items exist.
            if (m_editando && m_lookupPar->Pesquisar(bbPar)) alterarParceiro();
        });
    });
    connect(bbOpNF, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_editando && m_lookupOp->Pesquisar(bbOpNF)) alterarOperacao();
        });
    });
    TCriadorLookup *lookupPar = VincularLookupCodigo(
        DBEditParCod, bbPar, QStringLiteral("select pardes, parfan from par join cli on cliparcod = parcod where parcod = :0"),
        QStringLiteral("select parcod, pardes, parfan, parcnpjcpf from par join cli on cliparcod = parcod where pardes like :0 order by parcod"),
        {EditParDes, EditParFan});
    TCriadorLookup *lookupOp = VincularLookupCodigo(
        DBEditOpnfCod, bbOpNF,
        // the company's operations (":1", after the code or pattern: values bind in order)
        QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0 and opnftopnfcod not in ('DF','TF','CT','SE','ST') "
                       "and opnfsit = 'A' and opnfnat = 'S' and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1)"),
        QStringLiteral("select opnfcod, opnfdes || ' - ' || opnfsta as descricao from opnf where opnfdes like :0 "
                       "and opnftopnfcod not in ('DF','TF','CT','SE','ST') and opnfsit = 'A' and opnfnat = 'S' "
                       "and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1) order by descricao"),
        {EditOpNFDes});
    // Fills the ":1" of both queries above; without it the second placeholder would have no value.
    lookupOp->ParametrosAdicionais = {EmpresaAtual};
    m_lookupPar = lookupPar;
    m_lookupOp = lookupOp;
    VincularLookupCodigo(DBEditTranspCod, bbTransp,
                         QStringLiteral("select pardes from forn join par on forparcod = parcod where forparcod = :0 and fortforcod = 'TR' "
                                        "and parsit <> 'I'"),
                         QStringLiteral("select forparcod, pardes from forn join par on forparcod = parcod where pardes like :0 and fortforcod = 'TR' "
                                        "and parsit <> 'I' order by pardes"),
                         {EditTranspDes});
    VincularLookupCodigo(DBEditVeiCod, bbVei, QStringLiteral("select veides as Descricao, veiplaca as Placa from vei where veicod = :0"),
                         QStringLiteral("select veicod, veides as Descricao, veiplaca as Placa from vei where veides like :0 order by veides"),
                         {EditVeiDes, EditVeiPlaca});
    // the cost centres of the company's last level
    TCriadorLookup *lookupCC = VincularLookupCodigo(
        EditCentroCustoCod, bbCentroCusto,
        QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 "
                       "and cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :1)"),
        QStringLiteral("select cc_id, cc_descricao from centro_custo where cc_descricao like :0 "
                       "and cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :1) order by cc_descricao"),
        {EditCentroCustoDes});
    lookupCC->ParametrosAdicionais = {EmpresaAtual};
    VincularLookupCodigo(EditContaCod, bbConta,
                         QStringLiteral("select conta_descricao from conta join grupo_conta on gc_id = conta_gc_id where conta_id = :0 "
                                        "and conta_status <> 'I'"),
                         QStringLiteral("select conta_id as ID, conta_descricao as Descricao, conta_codigo as Codigo, gc_descricao as Grupo "
                                        "from conta join grupo_conta on gc_id = conta_gc_id where conta_descricao like :0 and conta_status <> 'I' "
                                        "order by conta_descricao"),
                         {EditContaDes});
    TCriadorLookup *lookupUF = VincularLookupCodigo(EditUF, bbUF, QStringLiteral("select ufdes from uf where ufsigla =:0 "),
                                                    QStringLiteral("select ufsigla, ufdes from uf where ufdes like :0 order by ufdes"), {EditUFDes});
    // State codes are letters, so the restriction to digits has to be lifted for this lookup.
    lookupUF->SomenteNumeros = false;
    // the municipalities of the state typed, or any
    TCriadorLookup *lookupMun = TCriadorLookup::Create(EditMun, {EditMunDes}, bbMun, [this](QWidget *, int tipo, QString &sql) {
        // The state filter is added to the query just when a state is typed. The number of
        // placeholders then has to match ParametrosAdicionais, which the textChanged handler below
        // keeps in step: "SP" adds ":1" here and one value there, and an empty state adds neither.
        const QString uf = EditUF->text().trimmed().toUpper();
        const QString estado = uf.isEmpty() ? QString() : QStringLiteral(" and munufsigla = :1");
        sql = tipo == slDescricao ? QStringLiteral("select mundes from mun where muncod = :0") + estado
                                  : QStringLiteral("select muncod, mundes, munufsigla from mun where mundes like :0") + estado +
                                        QStringLiteral(" order by mundes");
    });
    connect(EditUF, &QLineEdit::textChanged, this, [this, lookupMun] {
        const QString uf = EditUF->text().trimmed().toUpper();
        // Uses the same trimmed, upper-case text as the query builder, so both agree on whether a
        // state was given.
        lookupMun->ParametrosAdicionais = uf.isEmpty() ? QVariantList{} : QVariantList{uf};
    });
    // Leaving one of these edits saves the whole header to the draft. The model, the freight and
    // the notes have no handler of their own; they are picked up by the next gravarCabecalho, at
    // the latest when an item is added or the invoice is stored.
    for (QLineEdit *e : {DBEditTranspCod, DBEditVeiCod, DBEditNFVol, EditCentroCustoCod, EditContaCod, EditUF, EditMun})
        connect(e, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { gravarCabecalho(); }); });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // Rows shown in view mode carry no packaging code and cannot be worked on, so the double
        // click counts just while typing.
        if (!m_editando) return;
        Edit10->setText(m_itens->item(i.row(), 0)->text());
        // The visible column shows the packaging's description; its code was put under UserRole in
        // the first cell by linhaOutrasNFEs.
        EditUveCod->setText(m_itens->item(i.row(), 0)->data(Qt::UserRole).toString());
        const TModoBuscaProduto modo = m_modo;
        // The text taken from the grid is a product code whatever mode the user chose, so the mode
        // is switched for this call and put back afterwards. SairProduto finds the item in the
        // draft and asks what to do with it.
        m_modo = TModoBuscaProduto::Codigo;
        ExecutarTratandoExcecao([this] { SairProduto(); });
        m_modo = modo;
    });
}

// Gives nullptr when the window could not be opened. A note already being typed in the window is
// kept: just the destination changes, and the notes are not rewritten.
TFormOutrasNFEs *TFormOutrasNFEs::AbrirComDestino(const QString &destino)
{
    auto *f = AbrirFormulario<TFormOutrasNFEs>();
    if (!f) return nullptr;
    f->m_destino = destino;
    if (!f->m_editando) {
        f->Novo();
        // Filled after Novo, which clears the notes, and then saved to the draft. If Novo was
        // refused for lack of the right, gravarCabecalho returns without writing because nothing
        // is being edited.
        f->MemoObs->setPlainText(destino.toUpper());
        f->gravarCabecalho();
    }
    return f;
}

void TFormOutrasNFEs::DefinirModoBusca(TModoBuscaProduto modo)
{
    m_modo = modo;
    bbseta->setText(legendaModoOutrasNFEs(modo));
}

// Built from the header in the draft and not from the edits, so a change on screen counts just
// after gravarCabecalho has run. IncluirItem calls it first for that reason.
TContextoOutraNota TFormOutrasNFEs::contexto() const
{
    const TCabecalhoOutraNota c = m_digitacao->Cabecalho();
    return {EmpresaAtual, c.operacao, c.cliente, c.pedido};
}

// A draft that came from a stored invoice carries that invoice's nfcod and needs the right to
// change. A new or duplicated one has 0 and needs the right to include.
TDireito TFormOutrasNFEs::direitoGravacao() const
{
    return m_digitacao->Cabecalho().nfcod > 0 ? TDireito::Alterar : TDireito::Incluir;
}

// Switches the window between typing and viewing. It reads m_nfcod for the print, duplicate and
// edit buttons and the customer edit for the exit place, so callers set both before calling it.
void TFormOutrasNFEs::definirEdicao(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    tbImprimir->setEnabled(!editando && m_nfcod > 0);
    tbSair->setEnabled(!editando);
    tbDuplicar->setEnabled(!editando && m_nfcod > 0);
    tbEditar->setEnabled(!editando && m_nfcod > 0);
    // The casts give the list one element type, since its members are of different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(DBEditParCod), static_cast<QWidget *>(DBEditOpnfCod), static_cast<QWidget *>(DBEditTranspCod),
                       static_cast<QWidget *>(DBEditVeiCod), static_cast<QWidget *>(DBEditNFVol), static_cast<QWidget *>(EditCentroCustoCod),
                       static_cast<QWidget *>(EditContaCod), static_cast<QWidget *>(MemoObs), static_cast<QWidget *>(cbModelo),
                       static_cast<QWidget *>(cbTipoFrete), static_cast<QWidget *>(Edit10), static_cast<QWidget *>(EditUveCod),
                       static_cast<QWidget *>(EditQtde), static_cast<QWidget *>(EditValor), static_cast<QWidget *>(EditInfAdc),
                       static_cast<QWidget *>(bbseta)})
        w->setEnabled(editando);
    // the exit place only for a customer abroad
    const bool exterior = editando && ValorTexto(SelecionarValor(QStringLiteral("select ufsigla from par join mun on muncod = parmuncod "
                                                                               "join uf on munufsigla = ufsigla where parcod = :0"),
                                                                DBEditParCod->text().toInt()))
                                              .trimmed() == QLatin1String("EX");
    // Both stay disabled unless the customer's state is "EX", and gravarCabecalho stores an empty
    // exit place while they are disabled.
    EditUF->setEnabled(exterior);
    EditMun->setEnabled(exterior);
}

// Looks for a draft left behind by an earlier session or by Esc. Accepting resumes it, declining
// discards it, and an empty draft store leaves the window in view mode.
void TFormOutrasNFEs::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    if (!m_digitacao->Existe()) return;
    if (MostrarMensagem(QStringLiteral("Existe uma nota sendo digitada, deseja recuperar?"), tmConfirmacao) == mrYes) {
        // typing on means saving later: the draft stays stored for a login that may save it
        if (!exigirDireito(direitoGravacao())) return;
        // The invoice code and the header edits are restored before definirEdicao, which reads
        // them to decide what to enable.
        m_nfcod = m_digitacao->Cabecalho().nfcod;
        mostrarCabecalho();
        definirEdicao(true);
    } else {
        m_digitacao->Descartar();
    }
}

// Starts an empty draft in the store and shows it. The window's own invoice code goes back to 0,
// so this draft is not tied to the one viewed before.
void TFormOutrasNFEs::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_nfcod = 0;
    // A fresh note follows the normal rule: customer and operation are fixed once it has items.
    m_permiteTrocar = false;
    TCabecalhoOutraNota c;
    m_digitacao->Iniciar(c);
    MemoObs->clear();
    cbTipoFrete->setCurrentIndex(0);
    mostrarCabecalho();
    limparPainel();
    definirEdicao(true);
    DBEditParCod->setFocus();
}

// Rewrites the header edits, the operation and the item grid from the draft. Codes of 0 appear as
// empty edits. setText does not trigger the lookups or the exit handlers, so descriptions are
// fetched here explicitly.
void TFormOutrasNFEs::mostrarCabecalho()
{
    const TCabecalhoOutraNota c = m_digitacao->Cabecalho();
    const auto codigo = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    DBEditParCod->setText(codigo(c.cliente));
    DBEditOpnfCod->setText(codigo(c.operacao));
    DBEditTranspCod->setText(codigo(c.transportadora));
    DBEditVeiCod->setText(codigo(c.veiculo));
    DBEditNFVol->setText(c.volumes.ehZero() ? QString() : c.volumes.paraTexto());
    EditCentroCustoCod->setText(codigo(c.centroCusto));
    EditContaCod->setText(codigo(c.conta));
    EditUF->setText(c.ufSaida);
    EditMun->setText(codigo(c.municipioSaida));
    // The reverse of what gravarCabecalho stores: "01" selects the second model and "F" the second
    // freight type, and another value falls on the first.
    cbModelo->setCurrentIndex(c.modelo == QLatin1String("01") ? 1 : 0);
    cbTipoFrete->setCurrentIndex(c.tipoFrete == QLatin1String("F") ? 1 : 0);
    MemoObs->setPlainText(c.observacao);
    // Remembered as the accepted values, so leaving either edit unchanged does nothing, and a
    // refused change can be undone.
    m_parceiroAnterior = c.cliente;
    m_operacaoAnterior = c.operacao;
    EditParDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), c.cliente)));
    descreverCabecalho();
    DBEditNFNum->clear();
    DBEditNFSerie->clear();
    // A draft not yet stored has no number or series, and both edits stay empty. For a stored
    // invoice two columns come back as a list; value() gives an empty entry if the row was not
    // found.
    if (c.nfcod > 0) {
        const QVariantList n = SelecionarValor(QStringLiteral("select nfnum, nfserie from nf where nfcod = :0"), c.nfcod).toList();
        DBEditNFNum->setText(ValorTexto(n.value(0)));
        DBEditNFSerie->setText(ValorTexto(n.value(1)).trimmed());
    }
    // Reads the operation edit, so it must come after that edit was filled above.
    carregarOperacao();
    mostrarItens();
}

// Also called after alterarOperacao has put in the operation's cost centre and account. The
// customer's main name is not included here; each caller sets it.
void TFormOutrasNFEs::descreverCabecalho()
{
    // the descriptions of the codes shown (their lookups describe only what is typed)
    const auto texto = [](const QString &sql, const QVariant &v) { return ValorTexto(SelecionarValor(sql, v)); };
    EditParFan->setText(texto(QStringLiteral("select parfan from par where parcod = :0"), DBEditParCod->text().toInt()));
    EditTranspDes->setText(texto(QStringLiteral("select pardes from par where parcod = :0"), DBEditTranspCod->text().toInt()));
    EditVeiDes->setText(texto(QStringLiteral("select veides from vei where veicod = :0"), DBEditVeiCod->text().toInt()));
    EditVeiPlaca->setText(texto(QStringLiteral("select veiplaca from vei where veicod = :0"), DBEditVeiCod->text().toInt()));
    EditCentroCustoDes->setText(texto(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), EditCentroCustoCod->text().toInt()));
    EditContaDes->setText(texto(QStringLiteral("select conta_descricao from conta where conta_id = :0"), EditContaCod->text().toInt()));
    EditUFDes->setText(texto(QStringLiteral("select ufdes from uf where ufsigla = :0"), EditUF->text().trimmed().toUpper()));
    EditMunDes->setText(texto(QStringLiteral("select mundes from mun where muncod = :0"), EditMun->text().toInt()));
}

// Refreshes m_operacao, which the packaging lookup and the item validation use. It has to run
// whenever the operation edit changes, or items would be checked against the previous operation.
void TFormOutrasNFEs::carregarOperacao()
{
    const int op = DBEditOpnfCod->text().toInt();
    CarregarOperacaoFiscal(op, m_operacao);
    EditOpNFDes->setText(op > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), op)) +
                                      QStringLiteral(" - ") + m_operacao.status
                                : QString());
}

namespace {
// Builds the sixteen cells in the order of the header labels. The model takes ownership of them
// when the row is appended or inserted.
QList<QStandardItem *> linhaOutrasNFEs(const TItemOutraNota &i)
{
    QList<QStandardItem *> linha;
    for (const QString &t : {QString::number(i.produto), i.embalagemDes, i.unidade, valorOutrasNFEs(i.mult, "#,##0.0000"),
                             valorOutrasNFEs(i.custo, "#,##0.0000"), valorOutrasNFEs(i.qtde, "#,##0.0000"), valorOutrasNFEs(i.valorTotal()),
                             QString::number(i.cfop), i.cst, valorOutrasNFEs(i.aliqICMS), valorOutrasNFEs(i.bcICMS), valorOutrasNFEs(i.vlICMS),
                             valorOutrasNFEs(i.vlST), i.cstIPI, valorOutrasNFEs(i.vlIPI), i.infAdic})
        linha << new QStandardItem(t);
    // Kept out of sight because the grid shows the packaging's description, while the item's key
    // needs its code.
    linha.first()->setData(i.embalagem, Qt::UserRole);
    return linha;
}
} // namespace

// Rebuilds list, totals and grid from the draft in one go, so that row k of the grid is
// m_lista[k]. mostrarItem depends on that match.
void TFormOutrasNFEs::mostrarItens()
{
    m_lista = m_digitacao->Itens();
    m_totais = TotalizarOutraNota(m_lista);
    m_itens->setRowCount(0);
    for (const auto &i : m_lista) m_itens->appendRow(linhaOutrasNFEs(i));
    atualizarTotais();
}

// One item written or removed: its row alone changes, the rest of the grid stays, and the
// totals take or give back its share alone.
void TFormOutrasNFEs::mostrarItem(const TItemOutraNota &item, bool removido)
{
    // An item is identified by product and packaging together. When the search reaches the end of
    // the list, the item is new, or there is nothing to remove.
    size_t k = 0;
    while (k < m_lista.size() && !(m_lista[k].produto == item.produto && m_lista[k].embalagem == item.embalagem)) ++k;
    if (removido) {
        if (k < m_lista.size()) {
            // The share is taken from the stored copy, because for a removal the caller passes an
            // item with just the two codes filled in.
            SubtrairItemOutraNota(m_totais, m_lista[k]);
            m_lista.erase(m_lista.begin() + qsizetype(k));
            m_itens->removeRow(int(k));
        }
    } else if (k < m_lista.size()) {
        // The old share leaves the totals before the new one enters: with a total of 100.00, an
        // item going from 30.00 to 50.00 gives 70.00 and then 120.00. The stored copy must
        // therefore not be replaced until it has been subtracted.
        SubtrairItemOutraNota(m_totais, m_lista[k]);
        SomarItemOutraNota(m_totais, item);
        m_lista[k] = item;
        // The new row goes back to the same position, which keeps the grid in line with m_lista.
        m_itens->removeRow(int(k));
        m_itens->insertRow(int(k), linhaOutrasNFEs(item));
    } else {
        SomarItemOutraNota(m_totais, item);
        m_lista.push_back(item);
        m_itens->appendRow(linhaOutrasNFEs(item));
    }
    atualizarTotais();
}

void TFormOutrasNFEs::atualizarTotais()
{
    const TTotaisOutraNota &t = m_totais;
    PainelItens->setText(QStringLiteral("Qtde. Itens: ") + QString::number(t.itens));
    PainelTotal->setText(QStringLiteral("Valor Total: ") + valorOutrasNFEs(t.custo));
}

// Copies the header edits into the draft and does nothing while viewing. Codes left blank are
// stored as 0, which mostrarCabecalho shows as empty again.
void TFormOutrasNFEs::gravarCabecalho()
{
    if (!m_editando) return;
    // Starts from the stored header so that values with no edit of their own, such as the order
    // and the invoice code, survive the rewrite.
    TCabecalhoOutraNota c = m_digitacao->Cabecalho();
    c.cliente = DBEditParCod->text().toInt();
    c.operacao = DBEditOpnfCod->text().toInt();
    c.transportadora = CodigoDigitado(DBEditTranspCod->text(), QStringLiteral("Transportadora")).value_or(0);
    c.veiculo = CodigoDigitado(DBEditVeiCod->text(), QStringLiteral("Veículo")).value_or(0);
    c.volumes = TextoParaValor(DBEditNFVol->text());
    c.centroCusto = CodigoDigitado(EditCentroCustoCod->text(), QStringLiteral("Centro de custo")).value_or(0);
    c.conta = CodigoDigitado(EditContaCod->text(), QStringLiteral("Conta")).value_or(0);
    // The exit place counts just while its edits are enabled, that is, for a customer abroad. For
    // other customers text left in the edits is not stored.
    c.ufSaida = EditUF->isEnabled() ? EditUF->text().trimmed().toUpper().left(2) : QString();
    c.municipioSaida = EditMun->isEnabled() ? CodigoDigitado(EditMun->text(), QStringLiteral("Município")).value_or(0) : 0;
    // "55 - NFe" is stored as "55" and "CIF" as "C".
    c.modelo = cbModelo->currentText().left(2);
    c.tipoFrete = cbTipoFrete->currentText().left(1);
    c.observacao = MemoObs->toPlainText().toUpper();
    m_digitacao->GravarCabecalho(c);
}

// The customer's exit: an unchanged code returns at once, a refused one puts the previous code
// back, and an accepted one is remembered, described and saved to the draft. An emptied edit is
// accepted as customer 0.
void TFormOutrasNFEs::alterarParceiro()
{
    if (!m_editando) return;
    const int novo = DBEditParCod->text().toInt();
    if (novo == m_parceiroAnterior) return;
    // Items are worked out for this customer, so the code is fixed once there are rows. Duplicar
    // lifts this for its copy by setting m_permiteTrocar.
    if (!m_permiteTrocar && m_itens->rowCount() > 0) {
        // Restored before the message appears: the message takes the focus, and a second exit
        // fired by that finds the code unchanged and stops.
        DBEditParCod->setText(m_parceiroAnterior > 0 ? QString::number(m_parceiroAnterior) : QString());
        MostrarMensagem(QStringLiteral("O Parceiro não pode ser alterado quando se tem item lançado!"), tmAdvertencia);
        return;
    }
    if (novo > 0 && !ExisteRegistro(QStringLiteral("select 1 from par join cli on cliparcod = parcod where parcod = :0"), novo)) {
        DBEditParCod->setText(m_parceiroAnterior > 0 ? QString::number(m_parceiroAnterior) : QString());
        MostrarMensagem(QStringLiteral("Registro não encontrado."), tmAdvertencia);
        return;
    }
    m_parceiroAnterior = novo;
    EditParDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), novo)));
    EditParFan->setText(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), novo)));
    // Called although editing is already on, because the exit place depends on the customer's
    // state. It must come before gravarCabecalho, which stores the exit place just when those
    // edits are enabled.
    definirEdicao(true);
    gravarCabecalho();
}

// Follows the same steps as alterarParceiro, and on success also brings in the operation's model,
// cost centre and account before saving the header.
void TFormOutrasNFEs::alterarOperacao()
{
    if (!m_editando) return;
    const int nova = DBEditOpnfCod->text().toInt();
    if (nova == m_operacaoAnterior) return;
    if (!m_permiteTrocar && m_itens->rowCount() > 0) {
        DBEditOpnfCod->setText(m_operacaoAnterior > 0 ? QString::number(m_operacaoAnterior) : QString());
        MostrarMensagem(QStringLiteral("A Operação não pode ser alterada quando se tem item lançado."), tmAdvertencia);
        return;
    }
    // the operations offered: exit, active, linked to the company's series, no return/transfer/transport/service
    if (nova > 0 && !ExisteRegistro(QStringLiteral("select 1 from opnf join eol on eolopnfcod = opnfcod and eolempparcod = :0 where opnfcod = :1 "
                                                   "and opnftopnfcod not in ('DF','TF','CT','SE','ST') and opnfsit = 'A' and opnfnat = 'S'"),
                                    {EmpresaAtual, nova})) {
        DBEditOpnfCod->clear();
        MostrarMensagem(QStringLiteral("Registro não encontrado."), tmAdvertencia);
        return;
    }
    m_operacaoAnterior = nova;
    carregarOperacao();
    // Status "G" selects the "01" form and other statuses the "55" model. The user may still
    // change the choice afterwards.
    cbModelo->setCurrentIndex(m_operacao.status == QLatin1String("G") ? 1 : 0);
    // Replaced just when the operation names one; otherwise the cost centre typed stays, and
    // likewise the account below.
    if (m_operacao.centroCusto > 0) EditCentroCustoCod->setText(QString::number(m_operacao.centroCusto));
    if (m_operacao.conta > 0) EditContaCod->setText(QString::number(m_operacao.conta));
    descreverCabecalho();
    gravarCabecalho();
}

void TFormOutrasNFEs::limparPainel()
{
    // Clears the edits whose direct parent is the item panel. One placed inside a nested widget
    // would be missed and would keep the previous item's text.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e->parentWidget() && e->parentWidget()->objectName() == QLatin1String("PanelProduto")) e->clear();
}

// Resolves what was typed into a product and a packaging, then either offers the item already in
// the draft or loads the data for a new one. It may run again for the same pair, since the product
// and the packaging edits both end here.
void TFormOutrasNFEs::SairProduto()
{
    if (!m_editando || Edit10->text().trimmed().isEmpty()) return;
    // The customer is part of the context used later for the tax proposal, so a product is not
    // accepted before there is one.
    if (DBEditParCod->text().toInt() <= 0) {
        Edit10->clear();
        DBEditParCod->setFocus();
        MostrarMensagem(QStringLiteral("Informe o Empresa Origem desta nota fiscal."), tmAdvertencia);
        return;
    }
    // A packaging already filled in, by the list or by the grid's double click, means the product
    // edit holds a product code, and the search by mode is skipped.
    if (EditUveCod->text().toInt() <= 0) {
        const auto achado = TTributacaoOutraNota::BuscarProduto(EmpresaAtual, m_modo, Edit10->text());
        // nothing found: the product list, which takes the product chosen there
        if (!achado) {
            ListarProdutos();
            return;
        }
        // The typed reference or bar code is replaced by the product's number, which the rest of
        // the method and itemDoPainel read.
        Edit10->setText(QString::number(achado->produto));
        EditProDes->setText(achado->descricao);
        if (achado->embalagem <= 0) {
            // several packagings: the product's packagings to choose from
            QLineEdit codigo(this);
            // Takes the first column of the search, which the panel does not need; the second goes
            // to the packaging edit.
            codigo.hide();
            if (!PesquisarCodigoSemFonte({&codigo, EditUveCod}, {EditProDes},
                                         TTributacaoOutraNota::SqlEmbalagensProduto(EmpresaAtual, achado->produto), false) ||
                EditUveCod->text().toInt() <= 0) {
                // No packaging was chosen: the product stays in the panel and the user is left on
                // the packaging edit to type one.
                EditUveCod->setFocus();
                return;
            }
        } else {
            EditUveCod->setText(QString::number(achado->embalagem));
        }
    }
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto)));
    // An item already in the draft leads to three ways out: delete it, load it into the panel to
    // change, or clear the panel. The method ends in each of them, so the new item steps below are
    // not run for it.
    if (m_digitacao->ItemExiste(produto, embalagem)) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrExcluir")) {
            m_digitacao->ExcluirItem(produto, embalagem);
            // Carries just the key; mostrarItem takes the values to subtract from its own list.
            TItemOutraNota removido;
            removido.produto = produto;
            removido.embalagem = embalagem;
            mostrarItem(removido, true);
            limparPainel();
            return;
        }
        if (r != QLatin1String("mrAlterar")) {
            limparPainel();
            return;
        }
        // Taken from m_lista, which holds the item as it was last written, with its taxes as
        // typed.
        for (const auto &i : m_lista)
            if (i.produto == produto && i.embalagem == embalagem) mostrarItemNoPainel(i);
        return;
    }
    TItemOutraNota i;
    i.produto = produto;
    i.embalagem = embalagem;
    Decimal disponivel;
    // Fills the packaging data into i and the stock into disponivel. A false result leaves the
    // remaining edits as they were.
    if (!TTributacaoOutraNota::CarregarEmbalagem(EmpresaAtual, m_operacao.tipoOperacao, i, disponivel)) return;
    EditUveDes->setText(i.embalagemDes);
    EditUN->setText(i.unidade);
    EditQtdeDisp->setText(disponivel.paraTexto());
    EditValor->setText(valorOutrasNFEs(i.custo));
    // Starts at zero. The taxes are not filled in here; they come when the quantity edit is left.
    EditQtde->setText(QStringLiteral("0"));
}

// Opens the product list and hands the choice to SairProduto. The two methods call each other, but
// the cycle ends: a choice fills both the product and the packaging, and with those SairProduto
// does not search again. Returns false when not editing or when nothing was chosen.
bool TFormOutrasNFEs::ListarProdutos()
{
    if (!m_editando) return false;
    // what the panel showed, put back when nothing is chosen
    const QList<QLineEdit *> guardados{Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditValor};
    QStringList antes;
    for (QLineEdit *e : guardados) antes << e->text();
    if (!PesquisarCodigoSemFonte({Edit10, EditUveCod}, {EditProDes}, TTributacaoOutraNota::SqlListaProdutos(EmpresaAtual), false) ||
        Edit10->text().toInt() <= 0 || EditUveCod->text().toInt() <= 0) {
        // guardados and antes have the same order, so index k puts each text back in the edit it
        // came from.
        for (int k = 0; k < guardados.size(); ++k) guardados[k]->setText(antes[k]);
        return false;
    }
    const TModoBuscaProduto modo = m_modo;
    // The chosen value is a product code whatever mode is set; the user's mode returns after the
    // call.
    m_modo = TModoBuscaProduto::Codigo;
    SairProduto();
    m_modo = modo;
    return true;
}

bool TFormOutrasNFEs::eventFilter(QObject *objeto, QEvent *evento)
{
    // a space in the product edit opens the product list
    if (objeto == Edit10 && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        ExecutarTratandoExcecao([this] { ListarProdutos(); });
        // Consumes the key, so the space does not end up in the code being typed.
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// With the quantity known, reads the tax proposal for this operation, customer and product,
// applies it to the panel's item and rewrites the whole panel. The context comes from the draft's
// header. Without a proposal the panel keeps what was typed.
void TFormOutrasNFEs::SairQuantidade()
{
    if (!m_editando || Edit10->text().toInt() <= 0) return;
    TItemOutraNota i = itemDoPainel();
    const auto proposta = TTributacaoOutraNota::LerProposta(contexto(), i.produto);
    if (!proposta) return;
    TTributacaoOutraNota::AplicarProposta(*proposta, i);
    mostrarItemNoPainel(i);
}

// Works out the one tax value that depends on the edit just left. The edit is recognised by its
// pointer, and the result is written with setText, which fires no editingFinished, so one
// recalculation does not set off another.
void TFormOutrasNFEs::Recalcular(QLineEdit *campo)
{
    TItemOutraNota i = itemDoPainel();
    // The line value used by the Simples credit and the IPI: a multiple of 12 at a cost of 2.50
    // with quantity 3 gives 90.00. The ICMS, ST, IBS and CBS branches use the base typed in the
    // panel.
    const Decimal valorItem = i.mult * i.custo * i.qtde;
    if (campo == EditAliqICMS || campo == EditBCICMS || campo == EditPautaICMS)
        EditVLICMS->setText(valorOutrasNFEs(RecalcularICMSOutraNota(i.qtde, i.pautaICMS, i.bcICMS, i.aliqICMS)));
    else if (campo == EditAliqCredSN)
        EditVlCredSN->setText(valorOutrasNFEs(RecalcularCreditoSNOutraNota(valorItem, i.aliqCredSN)));
    else if (campo == EditAliqICMSST || campo == EditBCST || campo == EditPautaICMSST)
        EditVlST->setText(valorOutrasNFEs(RecalcularSTOutraNota(i.qtde, i.pautaST, i.bcST, i.aliqST)));
    else if (campo == EditAliqIPI || campo == EditPautaIPI)
        EditVlIPI->setText(valorOutrasNFEs(RecalcularIPIOutraNota(i.qtde, i.pautaIPI, valorItem, i.aliqIPI)));
    else if (campo == EditAliqIBSMun || campo == EditRedIBSMun || campo == EditBCIBSMun)
        EditVlIBSMun->setText(valorOutrasNFEs(RecalcularIBSCBSOutraNota(i.bcIBSMun, i.aliqIBSMun, i.redIBSMun)));
    else if (campo == EditAliqIBSUF || campo == EditRedIBSUF || campo == EditBCIBSUF)
        EditVlIBSUF->setText(valorOutrasNFEs(RecalcularIBSCBSOutraNota(i.bcIBSUF, i.aliqIBSUF, i.redIBSUF)));
    else if (campo == EditAliqCBS || campo == EditRedCBS || campo == EditBCCBS)
        EditVlCBS->setText(valorOutrasNFEs(RecalcularIBSCBSOutraNota(i.bcCBS, i.aliqCBS, i.redCBS)));
}

// Gathers the panel into an item and is the counterpart of mostrarItemNoPainel. A tax field added
// to the panel has to be added to both, or its value is lost when an item is reopened. Being
// const, it changes no edit.
TItemOutraNota TFormOutrasNFEs::itemDoPainel() const
{
    TItemOutraNota i;
    i.produto = Edit10->text().toInt();
    i.embalagem = EditUveCod->text().toInt();
    Decimal disponivel;
    // Loaded first because the multiple and descriptions have no typed edit to be read from. The
    // typed cost and quantity are assigned afterwards and take precedence.
    if (i.produto > 0 && i.embalagem > 0) TTributacaoOutraNota::CarregarEmbalagem(EmpresaAtual, m_operacao.tipoOperacao, i, disponivel);
    const auto v = [](const QLineEdit *e) { return TextoParaValor(e->text()); };
    i.custo = v(EditValor);
    i.qtde = v(EditQtde);
    i.cfop = EditCFOP->text().toInt();
    i.cst = EditCST->text().trimmed();
    i.csosn = EditCSOSN->text().trimmed();
    i.aliqICMS = v(EditAliqICMS);
    i.pautaICMS = v(EditPautaICMS);
    i.bcICMS = v(EditBCICMS);
    i.vlICMS = v(EditVLICMS);
    i.aliqCredSN = v(EditAliqCredSN);
    i.vlCredSN = v(EditVlCredSN);
    i.aliqST = v(EditAliqICMSST);
    i.pautaST = v(EditPautaICMSST);
    i.bcST = v(EditBCST);
    i.vlST = v(EditVlST);
    i.cstIPI = EditCSTIPI->text().trimmed();
    i.aliqIPI = v(EditAliqIPI);
    i.pautaIPI = v(EditPautaIPI);
    i.vlIPI = v(EditVlIPI);
    i.aliqIBSMun = v(EditAliqIBSMun);
    i.redIBSMun = v(EditRedIBSMun);
    i.bcIBSMun = v(EditBCIBSMun);
    i.vlIBSMun = v(EditVlIBSMun);
    i.aliqIBSUF = v(EditAliqIBSUF);
    i.redIBSUF = v(EditRedIBSUF);
    i.bcIBSUF = v(EditBCIBSUF);
    i.vlIBSUF = v(EditVlIBSUF);
    i.aliqCBS = v(EditAliqCBS);
    i.redCBS = v(EditRedCBS);
    i.bcCBS = v(EditBCCBS);
    i.vlCBS = v(EditVlCBS);
    i.infAdic = EditInfAdc->text();
    return i;
}

// Puts an item into the edits, either one reopened from the list or one the proposal has just
// filled in. Since setText fires no exit handler, the tax values appear exactly as the item holds
// them and are not worked out again.
void TFormOutrasNFEs::mostrarItemNoPainel(const TItemOutraNota &i)
{
    Edit10->setText(QString::number(i.produto));
    EditUveCod->setText(QString::number(i.embalagem));
    EditUveDes->setText(i.embalagemDes);
    EditUN->setText(i.unidade);
    EditValor->setText(valorOutrasNFEs(i.custo));
    // Written without the two-decimal pattern so that a fractional quantity keeps its digits:
    // 2.125 appears as 2,125.
    EditQtde->setText(i.qtde.paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')));
    EditCFOP->setText(i.cfop > 0 ? QString::number(i.cfop) : QString());
    EditCST->setText(i.cst);
    EditCSOSN->setText(i.csosn);
    // Pairs each edit with its value, so one loop formats them all alike. The texts, the quantity
    // and the CFOP are set apart from it because they are not two-decimal numbers.
    const std::pair<QLineEdit *, Decimal> valores[] = {
        {EditAliqICMS, i.aliqICMS}, {EditPautaICMS, i.pautaICMS}, {EditBCICMS, i.bcICMS},   {EditVLICMS, i.vlICMS},
        {EditAliqCredSN, i.aliqCredSN}, {EditVlCredSN, i.vlCredSN}, {EditAliqICMSST, i.aliqST}, {EditPautaICMSST, i.pautaST},
        {EditBCST, i.bcST},         {EditVlST, i.vlST},         {EditAliqIPI, i.aliqIPI},   {EditPautaIPI, i.pautaIPI},
        {EditVlIPI, i.vlIPI},       {EditAliqIBSMun, i.aliqIBSMun}, {EditRedIBSMun, i.redIBSMun}, {EditBCIBSMun, i.bcIBSMun},
        {EditVlIBSMun, i.vlIBSMun}, {EditAliqIBSUF, i.aliqIBSUF}, {EditRedIBSUF, i.redIBSUF}, {EditBCIBSUF, i.bcIBSUF},
        {EditVlIBSUF, i.vlIBSUF},   {EditAliqCBS, i.aliqCBS},   {EditRedCBS, i.redCBS},     {EditBCCBS, i.bcCBS},
        {EditVlCBS, i.vlCBS}};
    for (const auto &[e, d] : valores) e->setText(valorOutrasNFEs(d));
    EditCSTIPI->setText(i.cstIPI);
    EditInfAdc->setText(i.infAdic);
}

// Enter in the additional information ends here. The item is validated, completed, written to the
// draft and shown, in that order, and a refusal leaves the panel as typed. Writing a pair that
// already exists changes its row in the grid.
void TFormOutrasNFEs::IncluirItem()
{
    if (!exigirDireito(direitoGravacao())) return;
    if (DBEditOpnfCod->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal."), tmAdvertencia);
        return;
    }
    // Has to come first, because contexto() takes the operation and the customer from the draft.
    gravarCabecalho();
    TItemOutraNota i = itemDoPainel();
    // The stock is loaded through a copy: CarregarEmbalagem also fills in the item it is given,
    // and on i it could replace the cost typed in the panel.
    TItemOutraNota emb = i;
    Decimal disponivel;
    TTributacaoOutraNota::CarregarEmbalagem(EmpresaAtual, m_operacao.tipoOperacao, emb, disponivel);
    try {
        // The quantity is passed as typed too, besides its parsed value in i, together with
        // whether the company accepts fractions and how much is available.
        TTributacaoOutraNota::ValidarItem(contexto(), m_operacao, i, EditQtde->text(), m_qtdeFracionada, disponivel);
    } catch (const ErroItemOutraNota &e) {
        // The error names the field at fault and the focus goes to its edit. An unknown name shows
        // the message and leaves the focus alone.
        if (e.campo() == QLatin1String("qtde")) EditQtde->setFocus();
        else if (e.campo() == QLatin1String("produto")) Edit10->setFocus();
        else if (e.campo() == QLatin1String("cstipi")) EditCSTIPI->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    TTributacaoOutraNota::CompletarItem(contexto(), i);
    // The draft is written before the grid, so if the write throws, the grid and totals still
    // match what is stored.
    m_digitacao->GravarItem(i);
    mostrarItem(i, false);
    limparPainel();
    Edit10->setFocus();
}

// Stores the draft as an invoice. When it is refused or aborted the method returns with editing
// still on and the draft untouched by this window, so the user can correct it and try again.
void TFormOutrasNFEs::Gravar()
{
    if (!exigirDireito(direitoGravacao())) return;
    gravarCabecalho();
    TGravacaoOutraNota g;
    // Questions raised during the storing come back through this callback; an answer other than
    // yes returns false.
    g.confirmar = [](const QString &p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; };
    TNotaGravadaOutraNota n;
    try {
        // A storing that was given up has its own message, so its handler comes ahead of the
        // general one.
        n = g.Gravar(*m_digitacao);
    } catch (const Abortar &) {
        MostrarMensagem(QStringLiteral("Operação abortada."), tmAdvertencia);
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Reads the stored invoice back, which shows the number and series it received and leaves
    // editing mode.
    CarregarNota(n.nfcod);
    MostrarMensagem(QStringLiteral("Nota fiscal gravada com sucesso."), tmInformacao);
}

// Shows a stored invoice for viewing, limited to the logged company. It reads the invoice tables
// and not the draft. Editar has to load the draft before the invoice can be changed.
void TFormOutrasNFEs::CarregarNota(int nfcod)
{
    m_nfcod = nfcod;
    m_permiteTrocar = false;
    auto n = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, nfopnfcod, nfobs from nf where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, EmpresaAtual});
    // Comes after m_nfcod is set, since the print, duplicate and edit buttons depend on it.
    definirEdicao(false);
    if (n->vazia()) return;
    DBEditNFNum->setText(QString::number(n->inteiro(QStringLiteral("nfnum"))));
    DBEditNFSerie->setText(n->texto(QStringLiteral("nfserie")).trimmed());
    DBEditParCod->setText(QString::number(n->inteiro(QStringLiteral("nfparcod"))));
    DBEditOpnfCod->setText(QString::number(n->inteiro(QStringLiteral("nfopnfcod"))));
    EditParDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), n->inteiro(QStringLiteral("nfparcod")))));
    EditParFan->setText(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), n->inteiro(QStringLiteral("nfparcod")))));
    MemoObs->setPlainText(n->texto(QStringLiteral("nfobs")));
    carregarOperacao();
    // These rows are for viewing and do not come from m_lista. The ways into editing call
    // mostrarItens first, which rebuilds grid and list together before an item can be changed.
    m_itens->setRowCount(0);
    // Each row fills seven cells; the blank ones hold the places of unit, multiple and cost, so
    // that quantity and total fall under their own headings.
    auto itens = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvedes, nfiqtde, nfivl from nfi where nfinfcod = :0 order by nfiseq"), nfcod);
    for (itens->primeiro(); !itens->eof(); itens->proximo())
        m_itens->appendRow({new QStandardItem(QString::number(itens->inteiro(QStringLiteral("nfiprocod")))),
                            new QStandardItem(itens->texto(QStringLiteral("nfiuvedes"))), new QStandardItem(), new QStandardItem(),
                            new QStandardItem(), new QStandardItem(valorOutrasNFEs(itens->decimal(QStringLiteral("nfiqtde")), "#,##0.0000")),
                            new QStandardItem(valorOutrasNFEs(itens->decimal(QStringLiteral("nfivl"))))});
}

// Searches by the start or part of the number, which is cast to text because the pattern is
// compared with like. PesquisarReabrir reopens the small data set on the chosen code, and its
// nfcod is then loaded.
void TFormOutrasNFEs::Buscar()
{
    TDataSet nota(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&nota);
    // the logged company's invoices only (the company is the session's integer, never typed)
    const QString sql = QStringLiteral("select nfcod, nfnum, parcod as Código_cli, pardes as Descrição, parcnpjcpf as CNPJ from nf "
                                       "join par on parcod = nfparcod where cast(nfnum as varchar) like :0 and nfmodelo = '55' "
                                       "and nftipoemissao = 'P' and nfempparcod = %1 order by nfnum")
                            .arg(EmpresaAtual);
    if (!PesquisarReabrir(sql, &fonte)) return;
    // The chosen invoice may no longer be found when the data set is reopened, and then the window
    // stays as it was.
    if (nota.vazio()) return;
    CarregarNota(nota.campo(QStringLiteral("nfcod")).inteiro());
}

// Copies the stored invoice into the draft, code included, so that storing it later counts as a
// change and asks for that right.
void TFormOutrasNFEs::Editar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_nfcod <= 0) return;
    m_digitacao->CarregarNota(m_nfcod);
    mostrarCabecalho();
    definirEdicao(true);
    tbEditar->setEnabled(false);
}

// Starts a new note from the stored one. It needs the right to include and not to change, because
// the invoice being copied is left alone.
void TFormOutrasNFEs::Duplicar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_nfcod <= 0) return;
    // The account and the cost centre are read before mostrarCabecalho rewrites their edits from
    // the draft.
    const int conta = CodigoDigitado(EditContaCod->text(), QStringLiteral("Conta")).value_or(0);
    const int centro = CodigoDigitado(EditCentroCustoCod->text(), QStringLiteral("Centro de custo")).value_or(0);
    m_digitacao->Duplicar(m_nfcod, conta, centro);
    // Cleared after the copy was made from it, so the note on screen no longer points to the
    // invoice it came from.
    m_nfcod = 0;
    mostrarCabecalho();
    definirEdicao(true);
    // The copy arrives with items, which would otherwise lock the customer and the operation. This
    // lets both be changed until another note is started or loaded.
    m_permiteTrocar = true;
}

// Previews the report for the stored invoice. It needs m_nfcod because the report receives the
// invoice code and nothing from the draft.
void TFormOutrasNFEs::Imprimir()
{
    if (m_nfcod <= 0) return;
    TRelatorioVisualizador r(QStringLiteral("zb_mapa_sep_nf"));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), m_nfcod);
    r.Visualizar(frVisualizar);
}

// Takes Esc while typing to ask about giving up; other keys, and Esc while viewing, go on to the
// base form.
void TFormOutrasNFEs::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        // Clearing the key consumes it, so no other handler acts on the same Esc, whatever the
        // answer is.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // the copy in typing stays stored; the window shows it no longer
            definirEdicao(false);
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormOutrasNFEs::FormKeyPress(QObject *sender, QChar &tecla)
{
    // Enter in the additional information adds the item; elsewhere it moves to the next control
    if (sender == EditInfAdc && (tecla == QChar(13) || tecla == QChar(10))) {
        // The Enter is consumed first, so it does not also move the focus on; IncluirItem decides
        // where the focus goes.
        tecla = QChar();
        ExecutarTratandoExcecao([this] { IncluirItem(); });
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

// While typing, asks whether to store before closing. Yes runs Gravar, and No discards the draft
// for good, unlike Esc, which keeps it for the next opening.
void TFormOutrasNFEs::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            // Keeps the window open; the return skips the base form's closing steps.
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes)
            ExecutarTratandoExcecao([this] { Gravar(); });
        else
            m_digitacao->Descartar();
    }
    TFormBase::FormClose(sender, acao);
}

void TFormOutrasNFEs::FormDestroy(QObject *sender)
{
    // Saves the caption and not the enum's number, which is the form the constructor reads back.
    GravarRegistroUsuario(kRegistroModoOutrasNFEs, legendaModoOutrasNFEs(m_modo));
    TFormBase::FormDestroy(sender);
}
