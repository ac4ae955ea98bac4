/*
 * Builds the supplier window in code: tabs whose editors are bound by column name to the party row
 * or the supplier row of TDMForn. The constructor creates the module, then the pages that hold its
 * lists, and last the callbacks by which the module has the window refresh lists, descriptions and
 * enabled state. Leaving the CNPJ or the CEP field while editing can start a query that fills the
 * party row, after which municipality and country are described again. The toolbar handlers make
 * their own checks before passing on to the base class, the search or the report page.
 */
#include "registers/parties/suppliers/FormForn.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/search/Descricoes.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/calendar/PrazosParcelas.h"
#include "framework/input/RotinaTecla.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/geography/Municipios.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/FormConsultaCNPJReceita2.h"
#include "registers/parties/party/PreenchimentoEndereco.h"
#include "registers/parties/suppliers/MapeamentoReverso.h"
#include "registers/parties/suppliers/PaginaRelacaoForn.h"
#include "registers/parties/suppliers/PainelMapeamentoReverso.h"
#include "registers/parties/suppliers/PainelProdutosFornecedor.h"
#include "registers/parties/suppliers/RepresentantesFornecedor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain C strings in this source are UTF-8, so captions with accents such as "Situação" have to
// come through here.
QString S(const char *t) { return QString::fromUtf8(t); }

// Places a titled box at the given cell of the grid, spanning the given number of columns, and
// returns the form layout inside it for the caller to fill. The widget that owns the grid becomes
// the parent of the box, so the caller frees nothing.
QFormLayout *grupo(QGridLayout *g, const char *titulo, int linha, int coluna, int colunas = 1)
{
    auto *box = new QGroupBox(S(titulo));
    g->addWidget(box, linha, coluna, 1, colunas);
    auto *f = new QFormLayout(box);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

// keys of the payment condition day list: digits, ";", Backspace and Enter
void FiltrarPrazos(QChar &tecla)
{
    // Codes below 32 pass as well, so control keys such as Tab (9) aren't swallowed by the filter.
    if (tecla.isDigit() || tecla == u';' || tecla == u'\b' || tecla == u'\r' || tecla.unicode() < 32) return;
    // A null character tells the key routine that the key was refused.
    tecla = QChar();
}

// The nine columns stand in the same order as the nine edits that mudouParceiro passes with this
// SELECT, so a column added or moved here has to be added or moved there too. Each description is
// a subquery, so a code left empty yields a null description and doesn't make the whole row
// disappear.
const char *kSqlDescricoes =
    "Select (select mundes from mun where muncod=parmuncod) as mundes,(select munufsigla from mun where muncod=parmuncod) as ufdes, "
    "(select paisdes from pais where paiscod = parpaiscod) as paisdes, (select tfordes from tforn where tforcod = fortforcod) as tfordes, "
    "(select distri_des from distri where distri_cod = forn_distri_cod) as distri_des, (select tcdes from tc where tccod = fortccod) as "
    "tcdes, (select zonades from zona where zonacod = fornzonacod) as zonades, (select cc_descricao from centro_custo where cc_id = "
    "forcc_id) as cc_descricao, (select conta_descricao from conta where conta_id = forconta_id) as conta_descricao From forn join par "
    "on parcod = forparcod where forparcod = :0";

// The alias Status is used by name in tbBuscarClick to paint inactive suppliers. A type outside
// the four listed in the case gives a null TipoFornecedor.
const char *kSqlBusca =
    "select  forparcod, pardes as Descricao, parcnpjcpf as CNPJ, parfan as Fantasia, CAST(case when fortforcod = 'TR' then "
    "'Transportadora' when fortforcod = 'RE' then 'Revenda' when fortforcod = 'SE' then 'Servico' when fortforcod = 'CO' then 'Consumo' "
    "end as varchar(20)) as TipoFornecedor, parsit as Status from forn,par where (forparcod=parcod) and (pardes like :0) order by pardes";

} // namespace

TFormForn::TFormForn(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formforn"), pai)
{
    // the pages bind the module's lists as they are built
    DM = new TDMForn(this);
    setObjectName(QStringLiteral("FormForn"));
    setWindowTitle(QStringLiteral("Manutenção de Fornecedores"));
    definirTitulo(QStringLiteral("FORNECEDOR [v26.10.20.01]"));
    definirTopicoAjuda(34);
    definirKeyPreview(true);
    // hints of the toolbar; this register has no copy button
    definirDica(QStringLiteral("tbNovo"), QStringLiteral("Insere novo registro"));
    definirDica(QStringLiteral("tbAlterar"), QStringLiteral("Altera dados do registro"));
    definirDica(QStringLiteral("tbGravar"), QStringLiteral("Grava as alterações"));
    definirDica(QStringLiteral("tbExcluir"), QStringLiteral("Exclui registro"));
    definirDica(QStringLiteral("tbBuscar"), QStringLiteral("Busca registro"));
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Fornecedores"));
    definirDica(QStringLiteral("tbAjuda"), QStringLiteral("Conteúdo de Ajudas"));
    definirDica(QStringLiteral("tbSair"), QStringLiteral("Retorna"));
    // A button placed in a QToolBar is shown through its action, so hiding the button alone
    // doesn't hold; the action that owns it is looked up and hidden.
    if (QToolButton *copiar = BotaoBarra(this, QStringLiteral("tbCopiar")))
        for (QAction *a : ToolBar1->actions())
            if (ToolBar1->widgetForAction(a) == copiar) a->setVisible(false);

    // The base panel gives up the spare height, which goes to the tabs added with stretch 1.
    layoutCorpo()->setStretchFactor(Painel, 0);
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layoutCorpo()->addWidget(PageControl1, 1);

    // Creates an empty page and adds it at once, so the order of the calls is the order of the
    // tabs.
    auto pagina = [this](const char *nome, const char *titulo) {
        auto *w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, S(titulo));
        return w;
    };
    // This page holds by far the most groups, so it sits in a scroll area; the resizable setting
    // lets it grow with the window instead of keeping its own size.
    auto *rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("TabFornecedor"));
    rolagem->setWidgetResizable(true);
    auto *paginaFornecedor = new QWidget;
    rolagem->setWidget(paginaFornecedor);
    PageControl1->addTab(rolagem, QStringLiteral("Fornecedor"));
    montarPaginaFornecedor(paginaFornecedor);

    // State and code are passed as functions, so the panel asks about the supplier that is current
    // when it needs to know, not the one at construction. The reverse mapping panels below get the
    // same two questions.
    PainelProdutos = new TPainelProdutosFornecedor(DM->FTP, [this] { return DM->FornecedorEmEdicao(); },
                                                   [this] { return DM->CodigoFornecedor(); });
    PageControl1->addTab(PainelProdutos, QStringLiteral("Tributação"));

    montarPaginaRepresentantes(pagina("TabRepresentantes", "Representantes"));

    PaginaRelacao = new TPaginaRelacaoForn;
    PageControl1->addTab(PaginaRelacao, QStringLiteral("Relação"));

    PageControlTributacao = new QTabWidget;
    PageControlTributacao->setObjectName(QStringLiteral("PageControlTributacao"));
    PageControl1->addTab(PageControlTributacao, QStringLiteral("Parâmetros de Tributação"));
    auto emEdicao = [this] { return DM->FornecedorEmEdicao(); };
    auto codigo = [this] { return DM->CodigoFornecedor(); };
    // %1 takes the company and %2 the accepted natures, both filled by arg() below, while :0 stays
    // as the parameter for the code. The join through emp limits the codes to the tax regime of
    // that company.
    const QString cstPisCofins = QStringLiteral(
        "select cstpiscofins_descricao from cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = "
        "regtribcod and empparcod = %1 where cstpiscofins_cod = :0 and cstpiscofins_nat in (%2) ");
    // Carries the same restrictions as the description SELECT, so a code picked from the list is
    // also one that the other query can describe.
    const QString cstPisCofinsLista = QStringLiteral(
        "select cstpiscofins_cod as CST,cstpiscofins_descricao AS DESCRICAO from cstpiscofins join regtrib on regtribcod = "
        "cstpiscofins_regtribcod join emp on empregtribcod = regtribcod and empparcod = %1 where cstpiscofins_descricao like :0 and "
        "cstpiscofins_nat in (%2) order by cstpiscofins_descricao;");
    // Becomes part of the SQL text, so the panels keep the company that was current when the
    // window was created.
    const QString empresa = QString::number(EmpresaAtual);
    // The SELECTs come in pairs, description and then list: first for the code on the supplier's
    // invoice, then for the code used on entry. For CFOP, cfopnat tells the sides apart: S for the
    // invoice and E for the entry.
    PainelCFOP = new TPainelMapeamentoReverso(
        LayoutCFOPReverso(), DM->CFOPReverso,
        {S("select cast(cfopdes as varchar(250)) as cfopdes from cfop where cfopcod=:0 and cfopnat = 'S' "),
         S("select cfopcod,cast(cfopdes as varchar(250)) as cfopdes from cfop where cfopdes like :0 and cfopnat = 'S' order by cfopdes"),
         S("select cast(cfopdes as varchar(250)) as cfopdes from cfop where cfopcod=:0 and cfopnat = 'E' "),
         S("select cfopcod,cast(cfopdes as varchar(250)) as cfopdes from cfop where cfopdes like :0 and cfopnat = 'E' order by cfopdes"),
         S("CFOP da Nota(Saída)"), S("CFOP Entrada(Entrada)"), S("CFOP"), S("CFOP Entr")},
        emEdicao, codigo);
    PageControlTributacao->addTab(PainelCFOP, QStringLiteral("CFOP Reverso"));
    // Nature A is accepted on both sides, next to S for the invoice and E for the entry.
    PainelCST = new TPainelMapeamentoReverso(LayoutCSTReverso(), DM->CSTReverso,
                                             {cstPisCofins.arg(empresa, S("'S','A'")), cstPisCofinsLista.arg(empresa, S("'S','A'")),
                                              cstPisCofins.arg(empresa, S("'E','A'")), cstPisCofinsLista.arg(empresa, S("'E','A'")),
                                              S("CST da Nota(Saída)"), S("CST Entrada(Entrada)"), S("CST"), S("CST Entrada")},
                                             emEdicao, codigo);
    PageControlTributacao->addTab(PainelCST, QStringLiteral("CST PIS/COFINS Reverso"));
    // The sides are split by number here: 50 and above belong to the invoice, below 50 to the
    // entry, so 50 is offered in the first list and 49 in the second. The cast expects codes made
    // of digits.
    PainelCSTIPI = new TPainelMapeamentoReverso(
        LayoutCSTIPIReverso(), DM->CSTIPIReverso,
        {S("select cst_ipides AS DESCRICAO  from cst_ipi where cst_ipicod=:0 and cast(cst_ipicod as integer) >= 50 "),
         S("select cst_ipicod as CST,cst_ipides AS DESCRICAO  from cst_ipi where cst_ipides like :0 and cast(cst_ipicod as integer) >= 50 "
           "order by cst_ipides;"),
         S("select cst_ipides AS DESCRICAO from cst_ipi where cst_ipicod=:0 and cast(cst_ipicod as integer) < 50 "),
         S("select cst_ipicod as CST,cst_ipides AS DESCRICAO  from cst_ipi where cst_ipides like :0 and cast(cst_ipicod as integer) < 50 "
           "order by cst_ipides;"),
         S("CST da Nota (Saída)"), S("CST Entrada(Entrada)"), S("CST"), S("CST Entrada")},
        emEdicao, codigo);
    PageControlTributacao->addTab(PainelCSTIPI, QStringLiteral("CST IPI Reverso"));

    montarPaginaBoleto(pagina("TabBoleto", "Dados Boleto (Duplicata Mercantil)"));
    montarPaginaBancaria(pagina("TabBancaria", "Dados Bancários"));

    ConfigurarListagem(QStringLiteral("Fornecedores"),
                       S("select forparcod,pardes as Descrição from forn,par where forparcod=parcod order by pardes"));

    // Installed after the pages because these functions touch the panels, the memo and the grid
    // created above; a call before that would reach widgets that don't exist yet.
    DM->aoRecarregar = [this] { recarregarListas(); };
    DM->aoMudarParceiro = [this](int) { mudouParceiro(); };
    // Covers changes of the supplier row itself; FormCreate hooks the state of the screen to the
    // same refresh.
    DM->DsForn.aoMudarEstado = [this](TFonteDados &) { atualizarControles(); };
    connect(bbCNPJ, &QPushButton::clicked, this, [this] { ConsultarCNPJReceita(); });
    connect(DBEditCEP, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(); });
    // editingFinished comes on Enter as well as on leaving the field, so SairCNPJ remembers the
    // number already handled.
    connect(DBEditParCNPJCPF, &QLineEdit::editingFinished, this, [this] { SairCNPJ(); });
    // The memo isn't bound to a column: typing copies its text to the module, where the save
    // compares it with the loaded text.
    connect(MemoCondicoes, &QPlainTextEdit::textChanged, this, [this] { DM->CondicoesNegociacao = MemoCondicoes->toPlainText(); });
}

// ---------------------------------------------------------------- building

QLineEdit *TFormForn::campoPar(QFormLayout *f, const char *nome, const char *rotulo, const char *campo, int maximo)
{
    // Binds the edit to the party row. A null layout creates it without a row of its own, for
    // callers that set it beside a button or another edit, and a maximo of 0 sets no length limit.
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0) e->setMaxLength(maximo);
    Painel->vincular(e, QString::fromLatin1(campo));
    if (f) f->addRow(S(rotulo), e);
    return e;
}

QLineEdit *TFormForn::campoForn(QFormLayout *f, const char *nome, const char *rotulo, const char *campo, int maximo)
{
    // Built like campoPar, but vincularPapel binds the edit to the supplier row. The choice
    // between the two has to follow the table that owns the column.
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0) e->setMaxLength(maximo);
    vincularPapel(e, QString::fromLatin1(campo));
    if (f) f->addRow(S(rotulo), e);
    return e;
}

QLineEdit *TFormForn::lookup(QFormLayout *f, bool papel, const char *nome, const char *rotulo, const char *campo, const QString &sqlDescricao,
                             const QString &sqlLista, QList<QLineEdit *> descricoes, bool letras)
{
    // papel says which row holds the code: true for the supplier, false for the party. No layout
    // is passed because the edit shares its line with the list button and the descriptions.
    QLineEdit *e = papel ? campoForn(nullptr, nome, rotulo, campo) : campoPar(nullptr, nome, rotulo, campo);
    // mid(6) drops the prefix "DBEdit", so DBEditMun gets the button bbMun. A name without that
    // six-letter prefix would give a mangled button name.
    QToolButton *botao = Painel->criarBotaoLista(QStringLiteral("bb") + QString::fromLatin1(nome).mid(6), S(rotulo));
    // Kept so that atualizarControles can switch the list buttons together with the editing state.
    m_botoesLista << botao;
    auto *linha = new QWidget;
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(e, 1);
    h->addWidget(botao);
    QList<QWidget *> ds;
    for (QLineEdit *d : descricoes) {
        h->addWidget(d, 3);
        ds << d;
    }
    f->addRow(S(rotulo), linha);
    // Letters are for codes such as the supplier type; the other codes are numbers, and their
    // edits refuse anything else.
    if (letras) TCompCtrl::Create(e)->MaiusculasSemAcento();
    else TCompCtrl::Create(e)->SomenteNumeros();
    VincularLookupCodigo(e, botao, sqlDescricao, sqlLista, ds);
    // Remembered for verificarCodigoFocado, which tests the code that still has the focus when the
    // user saves.
    m_codigos << TCodigoJanela{e, S(rotulo), sqlDescricao};
    return e;
}

void TFormForn::montarPaginaFornecedor(QWidget *pagina)
{
    auto *g = new QGridLayout(pagina);

    QFormLayout *id = grupo(g, "Identificação", 0, 0);
    DBEditParCNPJCPF = campoPar(nullptr, "DBEditParCNPJCPF", "CNPJ/CPF", "parcnpjcpf", 18);
    bbCNPJ = new QPushButton(QStringLiteral("Consultar"));
    bbCNPJ->setObjectName(QStringLiteral("bbCNPJ"));
    // Stays off until atualizarControles finds the supplier row in editing.
    bbCNPJ->setEnabled(false);
    {
        auto *linha = new QWidget;
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(DBEditParCNPJCPF, 1);
        h->addWidget(bbCNPJ);
        id->addRow(QStringLiteral("CNPJ/CPF"), linha);
    }
    DBEditParIE = campoPar(id, "DBEditParIE", "Inscr. Est.", "parierg", 20);
    DBEditParDes = campoPar(id, "DBEditParDes", "Razão Social", "pardes", 80);
    DBEditParFan = campoPar(id, "DBEditParFan", "Fantasia", "parfan", 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParFan)->MaiusculasSemAcento();
    ComboSituacao = new QComboBox;
    ComboSituacao->setObjectName(QStringLiteral("ComboSituacao"));
    ComboSituacao->addItem(QStringLiteral("Ativo"), QStringLiteral("A"));
    ComboSituacao->addItem(QStringLiteral("Inativo"), QStringLiteral("I"));
    Painel->vincular(ComboSituacao, QStringLiteral("parsit"));
    id->addRow(QStringLiteral("Situação"), ComboSituacao);
    ComboContribICMS = new QComboBox;
    ComboContribICMS->setObjectName(QStringLiteral("ComboContribICMS"));
    // The blank item lets the question stay unanswered, which is different from N.
    ComboContribICMS->addItem(QString(), QString());
    ComboContribICMS->addItem(QStringLiteral("Contrib"), QStringLiteral("S"));
    ComboContribICMS->addItem(QStringLiteral("Não contrib"), QStringLiteral("N"));
    ComboContribICMS->addItem(QStringLiteral("Isento"), QStringLiteral("I"));
    Painel->vincular(ComboContribICMS, QStringLiteral("parcontricms"));
    id->addRow(QStringLiteral("Contribuinte ICMS"), ComboContribICMS);
    CheckConsFinal = new QCheckBox(QStringLiteral("Consumidor Final"));
    CheckConsFinal->setObjectName(QStringLiteral("CheckConsFinal"));
    Painel->vincular(CheckConsFinal, QStringLiteral("parconsfinal"));
    CheckDravel = new QCheckBox(QStringLiteral("Usa Export. Dravel"));
    CheckDravel->setObjectName(QStringLiteral("CheckDravel"));
    Painel->vincular(CheckDravel, QStringLiteral("parusaexportdravel"));
    id->addRow(CheckConsFinal, CheckDravel);

    QFormLayout *end = grupo(g, "Endereço", 0, 1);
    DBEditCEP = campoPar(end, "DBEditCEP", "C.E.P.", "parcep", 8);
    TCompCtrl::Create(DBEditCEP)->SomenteNumeros();
    DBEditRua = campoPar(end, "DBEditRua", "Rua", "parrua", 60);
    DBEditNro = campoPar(end, "DBEditNro", "Número", "parnro", 10);
    DBEditBairro = campoPar(end, "DBEditBairro", "Bairro", "parbai", 60);
    TCompCtrl::Create(DBEditRua)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditBairro)->MaiusculasSemAcento();
    // The description edits are created first because lookup places them on the line of the code,
    // after the button.
    EditMunDes = CriarEditDescricao(pagina, QStringLiteral("EditMunDes"));
    EditUF = CriarEditDescricao(pagina, QStringLiteral("EditUF"));
    // One SELECT feeds two edits, with name and state in the same order as EditMunDes and EditUF.
    DBEditMun = lookup(end, false, "DBEditMun", "Cidade", "parmuncod", S("select mundes,munufsigla from mun where muncod=:0"),
                       S("select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes"), {EditMunDes, EditUF});
    EditPaisDes = CriarEditDescricao(pagina, QStringLiteral("EditPaisDes"));
    DBEditPais = lookup(end, false, "DBEditPais", "País", "parpaiscod", S("select paisdes as Descricao from pais where paiscod=:0"),
                        S("select paiscod as Codigo,paisdes as Descricao from pais where paisdes like :0 order by paisdes"), {EditPaisDes});

    QFormLayout *contato = grupo(g, "Contatos", 1, 0);
    // Puts area code and number on one line. Both edits are created with a null layout, or each of
    // them would already have a row of its own.
    auto par = [&](const char *rotulo, QLineEdit *ddd, QLineEdit *numero) {
        auto *linha = new QWidget;
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        ddd->setMaximumWidth(50);
        h->addWidget(ddd);
        h->addWidget(numero, 1);
        contato->addRow(S(rotulo), linha);
    };
    DBEditDDDFone = campoPar(nullptr, "DBEditDDDFone", "DDD", "pardddfone", 10);
    DBEditFone = campoPar(nullptr, "DBEditFone", "Fone", "parfone", 15);
    par("Fone", DBEditDDDFone, DBEditFone);
    DBEditDDDFax = campoPar(nullptr, "DBEditDDDFax", "DDD", "pardddfax", 10);
    DBEditFax = campoPar(nullptr, "DBEditFax", "Fax", "parfax", 15);
    par("Fax", DBEditDDDFax, DBEditFax);
    DBEditDDDCel = campoPar(nullptr, "DBEditDDDCel", "DDD", "pardddcel", 10);
    DBEditCel = campoPar(nullptr, "DBEditCel", "Celular", "parcel", 15);
    par("Celular", DBEditDDDCel, DBEditCel);
    DBEditEmail = campoPar(contato, "DBEditEmail", "e-mail", "paremail", 254);
    DBEditWww = campoPar(contato, "DBEditWww", "www", "parwww", 50);
    for (QLineEdit *e : {DBEditEmail, DBEditWww}) {
        // Turns each typed letter into lower case before it reaches the edit.
        InstalarRotinaTecla(e, [](QChar &t) { t = t.toLower(); });
        const QString tipo = e == DBEditEmail ? QStringLiteral("E") : QStringLiteral("H");
        // Read back by eventFilter on a double click, to open the text as an e-mail (E) or as a
        // web address (H).
        e->setProperty("tipoEndereco", tipo);
        e->installEventFilter(this);
    }

    QFormLayout *rg = grupo(g, "Dados RG ", 1, 1);
    DBEditRG = campoPar(rg, "DBEditRG", "RG", "parrg", 254);
    DBEditRGOrg = campoPar(rg, "DBEditRGOrg", "Órg.Emissão", "parrgorg", 254);
    DBEditRGUF = campoPar(rg, "DBEditRGUF", "UF de Emissão", "parrguf", 2);
    DBEditRGEmissao = campoPar(rg, "DBEditRGEmissao", "Dt. Emissão", "parrgdemi", 10);

    QFormLayout *compra = grupo(g, "Tipo e Compras", 2, 0);
    EditTipoDes = CriarEditDescricao(pagina, QStringLiteral("EditTipoDes"));
    DBEditTipo = lookup(compra, true, "DBEditTipo", "Tipo", "fortforcod", S("select tfordes from tforn where tforcod=:0"),
                        S("select tforcod,tfordes from tforn where tfordes like :0 order by tfordes"), {EditTipoDes}, true);
    // lookup takes no length, so the limit is set afterwards; it equals the size of fortforcod in
    // the module.
    DBEditTipo->setMaxLength(2);
    DBEditPze = campoForn(compra, "DBEditPze", "Pz Entrega", "forpze", 4);
    DBEditMargem = campoForn(compra, "DBEditMargem", "Marg. Segurança", "formargsegest", 6);
    TCompCtrl::Create(DBEditPze)->SomenteNumeros();
    TCompCtrl::Create(DBEditMargem)->SomenteNumeros();
    DBEditCpg = campoForn(compra, "DBEditCpg", "Condições de Pagamento", "forcpg", 40);
    InstalarRotinaTecla(DBEditCpg, FiltrarPrazos);
    connect(DBEditCpg, &QLineEdit::editingFinished, this, [this] {
        // A bad day list makes OrdenarPrazos raise, and the wrapper handles the exception here
        // instead of letting it leave the slot. ValidarPapel orders the list again at save, for a
        // value that didn't pass through this field.
        ExecutarTratandoExcecao([this] {
            // A read-only edit means the row isn't being edited, and writing the ordered list
            // would then try to change a row that is just being viewed.
            if (DBEditCpg->isReadOnly() || DBEditCpg->text().trimmed().isEmpty()) return;
            const QString ordenado = OrdenarPrazos(DBEditCpg->text());
            if (ordenado != DBEditCpg->text()) DM->QueryForn.campo(QStringLiteral("forcpg")).definirValor(ordenado);
        });
    });
    DBEditVlMin = campoForn(compra, "DBEditVlMin", "Valor Mínimo Pedido", "fornvlminpedcompra", 15);
    TCompCtrl::Create(DBEditVlMin)->SomenteValorDecimal();
    EditTCDes = CriarEditDescricao(pagina, QStringLiteral("EditTCDes"));
    // Both SELECTs ask for tcdispcompra = 'S', so a type that the list leaves out isn't accepted
    // when its code is typed either.
    DBEditTC = lookup(compra, true, "DBEditTC", "Cobrança", "fortccod", S("select tcdes from tc where tccod=:0 and (tcdispcompra = 'S')  "),
                      S("select tccod,tcdes from tc where (tcdispcompra = 'S')  and tcdes like :0 order by tcdes"), {EditTCDes});
    DBEditFreq = campoForn(compra, "DBEditFreq", "Freq. Compra", "for_freq_compra", 6);
    TCompCtrl::Create(DBEditFreq)->SomenteNumeros();
    ComboFrete = new QComboBox;
    ComboFrete->setObjectName(QStringLiteral("ComboFrete"));
    ComboFrete->addItem(QStringLiteral("CIF"), QStringLiteral("C"));
    ComboFrete->addItem(QStringLiteral("FOB"), QStringLiteral("F"));
    vincularPapel(ComboFrete, QStringLiteral("fortf"));
    compra->addRow(QStringLiteral("Tipo de Frete"), ComboFrete);
    ComboModCobArmaz = new QComboBox;
    ComboModCobArmaz->setObjectName(QStringLiteral("ComboModCobArmaz"));
    int indice = 0;
    // The data is the position: Palet 0, Peso 1, Volume 2, % Nota Fiscal 3. These numbers are what
    // the column holds, so inserting an item in the middle would change the meaning of stored
    // records.
    for (const char *m : {"Palet", "Peso", "Volume", "% Nota Fiscal"}) ComboModCobArmaz->addItem(S(m), indice++);
    vincularPapel(ComboModCobArmaz, QStringLiteral("forn_mod_cob_armaz"));
    compra->addRow(QStringLiteral("Mod. de Cobrança"), ComboModCobArmaz);
    DBEditCodImport = campoForn(compra, "DBEditCodImport", "Cód.Forn (Importação)", "forncodfornimpor", 9);
    TCompCtrl::Create(DBEditCodImport)->SomenteNumeros();
    EditDistriDes = CriarEditDescricao(pagina, QStringLiteral("EditDistriDes"));
    DBEditDistri = lookup(compra, true, "DBEditDistri", "Distribuição", "forn_distri_cod",
                          S("select distri_des as Descricao from distri where distri_cod=:0"),
                          S("select distri_cod as codigo ,distri_des as descricao from distri where distri_des like :0 order by distri_des"),
                          {EditDistriDes});
    CheckSimples = new QCheckBox(QStringLiteral("Simples Nacional"));
    CheckSimples->setObjectName(QStringLiteral("CheckSimples"));
    vincularPapel(CheckSimples, QStringLiteral("forn_simplesnacional"));
    compra->addRow(QString(), CheckSimples);
    EditZonaDes = CriarEditDescricao(pagina, QStringLiteral("EditZonaDes"));
    DBEditZona = lookup(compra, true, "DBEditZona", "Zona de Frete", "fornzonacod", S("select zonades as Descricao from zona where zonacod=:0"),
                        S("select zonacod as Codigo,zonades as Descricao from zona where zonades like :0 order by zonades"), {EditZonaDes});

    QFormLayout *contabil = grupo(g, "Integração Contábil", 2, 1);
    DBEditCodCont = campoForn(contabil, "DBEditCodCont", "Cód.Contábil", "forcodcont", 20);
    DBEditHistCont = campoForn(contabil, "DBEditHistCont", "Cód.Histórico Contábil", "forcodhistcont", 6);
    DBEditSeqCont = campoForn(contabil, "DBEditSeqCont", "Seq.Contábil", "forseqcont", 6);
    TCompCtrl::Create(DBEditHistCont)->SomenteNumeros();
    TCompCtrl::Create(DBEditSeqCont)->SomenteNumeros();
    EditContaDes = CriarEditDescricao(pagina, QStringLiteral("EditContaDes"));
    DBEditConta = lookup(contabil, true, "DBEditConta", "Conta", "forconta_id",
                         S("select conta_descricao as Descrição from conta where conta_id =:0 "),
                         S("select conta_id as Código, conta_descricao as Descrição from conta where cast(conta_descricao as varchar(254)) like "
                           ":0 order by conta_descricao"),
                         {EditContaDes});
    EditCCDes = CriarEditDescricao(pagina, QStringLiteral("EditCCDes"));
    // Cost centres of levels 2 and 3 are the ones accepted, by the typed code as well as by the
    // list, so the condition has to change in both SELECTs together.
    DBEditCC = lookup(contabil, true, "DBEditCC", "Centro de Custo", "forcc_id",
                      S("select cc_descricao as Descrição from centro_custo where cc_id =:0 and cc_nivel in (2,3)"),
                      S("select cc_id as Código, cc_descricao as Descrição, cc_codigo as CodInterno from centro_custo where cast(cc_descricao "
                        "as varchar(254)) like :0 and cc_nivel in (2,3) order by cc_descricao"),
                      {EditCCDes});

    auto *negociacao = new QGroupBox(QStringLiteral("Condições de Negociação"));
    auto *v = new QVBoxLayout(negociacao);
    MemoCondicoes = new QPlainTextEdit;
    MemoCondicoes->setObjectName(QStringLiteral("MemoCondicoes"));
    // Opened for typing by atualizarControles. A memo outside the data binding doesn't follow the
    // state of the row by itself.
    MemoCondicoes->setReadOnly(true);
    v->addWidget(MemoCondicoes);
    g->addWidget(negociacao, 3, 0, 1, 2);
}

void TFormForn::montarPaginaRepresentantes(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *h = new QHBoxLayout;
    bbIncluirRep = new QToolButton;
    bbIncluirRep->setObjectName(QStringLiteral("bbIncluirRep"));
    bbIncluirRep->setText(QStringLiteral("Incluir"));
    bbRetirarRep = new QToolButton;
    bbRetirarRep->setObjectName(QStringLiteral("bbRetirarRep"));
    bbRetirarRep->setText(QStringLiteral("Retirar"));
    // the representatives go with the supplier's own save
    protegerAcao(bbIncluirRep, TDireito::Gravar);
    protegerAcao(bbRetirarRep, TDireito::Gravar);
    h->addWidget(bbIncluirRep);
    h->addWidget(bbRetirarRep);
    h->addStretch(1);
    v->addLayout(h);
    DBGridRep = new QTableView;
    DBGridRep->setObjectName(QStringLiteral("DBGridRep"));
    v->addWidget(DBGridRep, 1);
    TDataSet &q = DM->FornRep.Q;
    VincularGrade(DBGridRep, &DM->FornRep.Ds,
                  {{QStringLiteral("fornrep_repparcod"), QStringLiteral("Cod.Rep"), 70},
                   {QStringLiteral("rep_des"), QStringLiteral("Razao"), 250, {}, true},
                   {QStringLiteral("rep_fan"), QStringLiteral("Fantasia"), 180, {}, true},
                   {QStringLiteral("rep_cel"), QStringLiteral("Celular"), 110, {}, true},
                   {QStringLiteral("rep_fone"), QStringLiteral("Fone"), 110, {}, true},
                   {QStringLiteral("rep_fax"), QStringLiteral("Fax"), 110, {}, true},
                   {QStringLiteral("rep_email"), QStringLiteral("Email"), 200, {}, true}});
    // a blank in the code column opens the list; Enter moves on and posts past the last column
    InstalarRotinaTecla(DBGridRep, [this](QChar &tecla) {
        // The lookup gets the key first and may consume it; a key it leaves alone goes on to move
        // the column. The pointer is tested because this routine is installed before the lookup is
        // created.
        if (m_lookupRep) m_lookupRep->TratarTecla(tecla);
        if (!tecla.isNull()) AvancarColunaGrade(DBGridRep, tecla);
    });
    auto *lookupGrade = new TCriadorLookupGrid(DBGridRep);
    m_lookupRep = lookupGrade;
    lookupGrade->DataSet = &q;
    // The fields that the lookup fills from the code: the user types or picks fornrep_repparcod
    // and the rest of the line follows from it.
    QList<TCampo *> destinos;
    for (const char *c : {"rep_des", "rep_fan", "rep_cel", "rep_fone", "rep_fax", "rep_email"})
        destinos << &q.definirCampo(QString::fromLatin1(c));
    lookupGrade->AdicionarColuna(0, destinos, [](QTableView *, int coluna, int tipo, QString &sql) {
        if (coluna != 0) return;
        // Type 1 asks for the SELECT that describes a typed code; any other type gets the list.
        // Columns other than 0 leave sql untouched.
        sql = tipo == 1 ? SQLDescricaoRepresentante() : SQLListaRepresentantes();
    });
    connect(bbIncluirRep, &QToolButton::clicked, this, [this] {
        if (!exigirDireito(TDireito::Gravar)) return;
        ExecutarGravacao([this] {
            // The row in hand is posted before another is appended. If it is refused by exception,
            // the append doesn't happen and the user stays with the row to correct.
            DM->FornRep.GravarPendente();
            DM->FornRep.Q.acrescentar();
            DBGridRep->setFocus();
            // Goes to column 0 of the new row, where the representative's code is typed.
            DBGridRep->setCurrentIndex(DBGridRep->model()->index(DM->FornRep.Q.posicao(), 0));
        });
    });
    connect(bbRetirarRep, &QToolButton::clicked, this, [this] {
        if (!exigirDireito(TDireito::Gravar)) return;
        ExecutarGravacao([this] {
            TDataSet &ds = DM->FornRep.Q;
            // Takes the row out of the list; the table fornrep follows when the supplier is saved
            // and the module applies the list.
            if (ds.ativo() && !ds.vazio()) ds.excluir();
        });
    });
}

void TFormForn::montarPaginaBoleto(QWidget *pagina)
{
    // These edits are kept in no member because nothing else in the window refers to them: the
    // binding to the supplier row is what moves their values.
    auto *f = new QFormLayout(pagina);
    campoForn(f, "DBEditContaCed", "Conta C. do Cedente", "forbolccced", 10);
    TCompCtrl::Create(campoForn(f, "DBEditDVConta", "DV da Conta", "forboldvcc", 2))->SomenteNumeros();
    campoForn(f, "DBEditAgCed", "Agência do Cedente", "forbolagced", 10);
    TCompCtrl::Create(campoForn(f, "DBEditDVAg", "DV da Agência", "forboldvag", 2))->SomenteNumeros();
    campoForn(f, "DBEditDesCed", "Descrição do Cedente", "forboldesced", 80);
    campoForn(f, "DBEditDesAg", "Descrição da Agência", "fornbolagceddes", 254);
    campoForn(f, "DBEditLocalPag", "Local de Pagamento", "forbollocalpag", 80);
}

void TFormForn::montarPaginaBancaria(QWidget *pagina)
{
    auto *f = new QFormLayout(pagina);
    campoForn(f, "DBEditTitular", "Titular da Conta", "fortitularconta", 120);
    EditBancoDes = CriarEditDescricao(pagina, QStringLiteral("EditBancoDes"));
    DBEditBanco = lookup(f, true, "DBEditBanco", "Banco", "forbancod", S("select bandes AS Banco from ban where bancod=:0 "),
                         S("select bancod as Codigo, bandes AS Banco from ban where bandes like :0 order by bandes "), {EditBancoDes});
    DBEditAgencia = campoForn(f, "DBEditAgencia", "Agência", "foragencia", 10);
    DBEditConta_Corrente = campoForn(f, "DBEditContaCorrente", "Conta Corrente", "forcontacorrente", 20);
    DBEditOperacao = campoForn(f, "DBEditOperacao", "Operação", "foroperacao", 10);
    // The three fields take digits alone, and the tooltip tells the user why other keys have no
    // effect.
    for (QLineEdit *e : {DBEditAgencia, DBEditConta_Corrente, DBEditOperacao}) {
        TCompCtrl::Create(e)->SomenteNumeros();
        e->setToolTip(QStringLiteral("Somente Números"));
    }
    campoForn(f, "DBEditPix", "Pix", "fornpix", 50);
}

TDataModuleParceiro *TFormForn::CriarModulo()
{
    // The constructor has already made the module, so the base is given that same instance. A
    // second one would leave the pages bound to lists that the base's save knows nothing about.
    if (!DM) DM = new TDMForn(this);
    return DM;
}

// ---------------------------------------------------------------- life cycle

void TFormForn::FormCreate(QObject *sender)
{
    TFormCRUDParceiro::FormCreate(sender);
    // the mask of the document follows what is typed or stored
    auto anterior = EstadoCRUD1->aoMudarDeEstado;
    // A handler that is already set is kept and called first; simply replacing it would lose what
    // it does on a change of state.
    EstadoCRUD1->aoMudarDeEstado = [this, anterior](TEstadoTela e) {
        if (anterior) anterior(e);
        atualizarControles();
    };
    // No change of state has been signalled yet at this point, so the controls are set once by
    // hand.
    atualizarControles();
}

void TFormForn::FormShow(QObject *sender)
{
    TFormCRUDParceiro::FormShow(sender);
    // Read at each showing, so a changed configuration counts the next time the window appears.
    // Any value other than S hides the import code.
    const bool importacao =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_forncodfornimpor from conf where confempparcod = :0"), EmpresaAtual)) ==
        QLatin1String("S");
    DBEditCodImport->setVisible(importacao);
    // In a QFormLayout the label is a widget of its own; hidden alone, the edit would leave its
    // caption standing in the form.
    if (auto *f = qobject_cast<QFormLayout *>(DBEditCodImport->parentWidget() ? DBEditCodImport->parentWidget()->layout() : nullptr))
        if (QWidget *r = f->labelForField(DBEditCodImport)) r->setVisible(importacao);
}

void TFormForn::mudouParceiro()
{
    // The document of the supplier just opened becomes the reference for SairCNPJ, so passing
    // through the field without changing it starts no query.
    m_cnpjAnterior = ApenasNumeros(DM->QueryPar.campo(QStringLiteral("parcnpjcpf")).texto());
    // Reads the saved row by its code, which suits a supplier just opened; while one is being
    // typed, mudouParceiroEmEdicao works from the fields instead.
    CarregarDescricoes(S(kSqlDescricoes), DM->Codigo(),
                       {EditMunDes, EditUF, EditPaisDes, EditTipoDes, EditDistriDes, EditTCDes, EditZonaDes, EditCCDes, EditContaDes});
    // The bank isn't among the columns of kSqlDescricoes, so its description on the bank page has
    // a query of its own.
    CarregarDescricoes(QStringLiteral("select bandes from ban join forn on forbancod = bancod where forparcod = :0"), DM->Codigo(),
                       {EditBancoDes});
}

void TFormForn::recarregarListas()
{
    // Without the blocker, setting the text would copy it back into the module by textChanged. The
    // memo turns CR LF into LF, so a stored text with CR LF would then count as changed and be
    // written at the next save though nobody touched it.
    const QSignalBlocker bloqueio(MemoCondicoes);
    MemoCondicoes->setPlainText(DM->CondicoesNegociacao);
    PainelProdutos->Limpar();
    for (TPainelMapeamentoReverso *p : {PainelCFOP, PainelCST, PainelCSTIPI}) p->Limpar();
}

void TFormForn::atualizarControles()
{
    // The state of the supplier row decides for the controls the data binding doesn't handle:
    // buttons, memo, grid and panels.
    const bool editando = DM->FornecedorEmEdicao();
    for (QToolButton *b : m_botoesLista) b->setEnabled(editando);
    bbCNPJ->setEnabled(editando);
    MemoCondicoes->setReadOnly(!editando);
    // Without edit triggers the grid can still be scrolled and selected, but no cell opens for
    // typing.
    DBGridRep->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    bbIncluirRep->setEnabled(editando);
    bbRetirarRep->setEnabled(editando);
    // The panels get no argument because they ask for the editing state through the function given
    // to them at construction.
    PainelProdutos->AtualizarEstado();
    for (TPainelMapeamentoReverso *p : {PainelCFOP, PainelCST, PainelCSTIPI}) p->AtualizarEstado();
    // Printing is held back while anything is being edited; tbImprimirClick repeats the test for
    // calls that don't come from the button.
    HabilitarBotao(this, QStringLiteral("tbImprimir"), !DM->Editando());
}

bool TFormForn::eventFilter(QObject *objeto, QEvent *evento)
{
    // a double click on the e-mail or the web address opens it
    if (evento->type() == QEvent::MouseButtonDblClick && (objeto == DBEditEmail || objeto == DBEditWww)) {
        auto *e = static_cast<QLineEdit *>(objeto);
        if (!e->text().trimmed().isEmpty()) AbrirEnderecoWeb(e->text().trimmed(), e->property("tipoEndereco").toString());
        // Consumes the double click even when the field is empty, so the edit's own reaction,
        // selecting the word, doesn't take place.
        return true;
    }
    return TFormCRUDParceiro::eventFilter(objeto, evento);
}

void TFormForn::ConsultarCNPJReceita()
{
    // The query can change the codes of municipality and country. Their descriptions aren't bound
    // to columns, so they are read again in the callback.
    ConsultarReceitaParceiro([this] { mudouParceiroEmEdicao(); });
}

void TFormForn::SairCNPJ()
{
    if (!DM->Editando()) return;
    // The binding may not have passed the typed text on when this slot runs, so it is pushed into
    // the field before the field is read.
    if (TVinculoCampo *v = VinculoDoControle(DBEditParCNPJCPF)) v->gravarNoCampo();
    const QString digitos = ApenasNumeros(DM->QueryPar.campo(QStringLiteral("parcnpjcpf")).texto());
    // Goes on just for a changed number of 14 digits: a CPF with 11 digits or a half-typed number
    // ends here, and so does a second signal for the same CNPJ.
    if (digitos == m_cnpjAnterior || digitos.size() != 14) return;
    // a number the document check refuses was already told to the user: nothing to ask for
    if (!ValidarCPFCNPJ(digitos, u'A')) return;
    // Noted before the query starts, so that if the field signals again while the query is under
    // way, the same number doesn't start another one.
    m_cnpjAnterior = digitos;
    ConsultarCNPJReceita();
    // The query may have written to the party row, so the reference is taken again from what the
    // field holds now.
    m_cnpjAnterior = ApenasNumeros(DM->QueryPar.campo(QStringLiteral("parcnpjcpf")).texto());
}

void TFormForn::ConsultarCEPEndereco()
{
    TDataSet &par = DM->QueryPar;
    try {
        if (TVinculoCampo *v = VinculoDoControle(DBEditCEP)) v->gravarNoCampo();
        // This exit and the three below emit no signal, because no consultation was begun.
        if (!par.editando()) return;
        const TCampo &cep = par.campo(QStringLiteral("parcep"));
        if (ApenasNumeros(cep.texto()).isEmpty()) return;
        // An existing supplier whose postcode is unchanged isn't queried. Digits alone are
        // compared, so 12345-678 and 12345678 count as equal.
        if (par.estado() == EstadoDataSet::Edicao && ApenasNumeros(cep.texto()) == ApenasNumeros(cep.valorAntigo().toString())) return;
        // A street already filled in is kept: the query serves to complete an empty address, not
        // to replace one that was typed.
        if (!par.campo(QStringLiteral("parrua")).texto().trimmed().isEmpty()) return;
        ConsultarCEP(cep.texto(), this, [this](const TResultadoCEP &r) {
            if (!r.ok) {
                MostrarMensagem(r.mensagem, tmAdvertencia);
                emit consultaCEPConcluida(false);
                return;
            }
            // The answer arrives through a callback, when the user may have saved or cancelled
            // meanwhile. The row is therefore looked at again and its state tested before anything
            // is written.
            TDataSet &ds = DM->QueryPar;
            TEnderecoDigitado endereco{ds.campo(QStringLiteral("parrua")).texto(), ds.campo(QStringLiteral("parbai")).texto(), 0, {}, {}};
            const bool aplicada = ds.editando() && AplicarConsultaCEP(r, endereco, true);
            if (aplicada) {
                ExecutarTratandoExcecao([&] {
                    // Cleared first, so the old city and state don't remain beside the new street
                    // if a step below raises an exception.
                    EditMunDes->clear();
                    EditUF->clear();
                    ds.campo(QStringLiteral("parrua")).definirValor(endereco.rua);
                    ds.campo(QStringLiteral("parbai")).definirValor(endereco.bairro);
                    // The party stores the register's own municipality code, so the IBGE code,
                    // with name and state, has to be translated into it.
                    ds.campo(QStringLiteral("parmuncod")).definirValor(MunicipioPorIBGE(r.endereco.IBGE, r.endereco.Localidade, r.endereco.UF));
                    mudouParceiroEmEdicao();
                });
            }
            emit consultaCEPConcluida(aplicada);
        });
    } catch (const Excecao &e) {
        // A failure is shown and still reported as a finished consultation without result, so a
        // listener to the signal isn't left waiting.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        emit consultaCEPConcluida(false);
    }
}

// the municipality and country of the party being typed, described again
void TFormForn::mudouParceiroEmEdicao()
{
    const TDataSet &par = DM->QueryPar;
    // Uses the codes now in the fields, not the saved row that kSqlDescricoes reads: a new
    // supplier has no saved row, and for an altered one it still holds the old codes.
    CarregarDescricoes(QStringLiteral("select mundes, munufsigla from mun where muncod = :0"), par.campo(QStringLiteral("parmuncod")).valor(),
                       {EditMunDes, EditUF});
    CarregarDescricoes(QStringLiteral("select paisdes from pais where paiscod = :0"), par.campo(QStringLiteral("parpaiscod")).valor(),
                       {EditPaisDes});
}

// ---------------------------------------------------------------- toolbar

bool TFormForn::verificarCodigoFocado()
{
    // Clicking a tool button doesn't take the focus from the edit, so a code just typed may not
    // have gone through its check on leaving. This looks at that one code before the save goes on.
    QWidget *foco = QApplication::focusWidget();
    for (const TCodigoJanela &c : m_codigos) {
        if (c.edit != foco) continue;
        const QString texto = c.edit->text().trimmed();
        if (texto.isEmpty()) return true;
        // Text that is a whole number is bound as an integer and anything else as text: "12"
        // becomes 12, "RE" stays "RE". The parameter then fits the type of the code column.
        QVariant codigo = texto;
        bool numero = false;
        const int n = texto.toInt(&numero);
        if (numero) codigo = n;
        // The description SELECT doubles as the existence test, so a code excluded by its
        // conditions is reported as nonexistent too.
        if (::ExisteRegistro(c.sqlDescricao, codigo)) return true;
        MostrarMensagem(QStringLiteral("Código \"") + c.rotulo + QStringLiteral("\" inexistente!"), tmAdvertencia);
        return false;
    }
    return true;
}

void TFormForn::tbGravarClick()
{
    // The right is tested first and the focused code second; either refusal ends here, before the
    // base begins to save.
    if (!exigirDireito(TDireito::Gravar)) return;
    if (!verificarCodigoFocado()) return;
    TFormCRUDParceiro::tbGravarClick();
}

void TFormForn::tbBuscarClick()
{
    // The search moves the window to another supplier, so it does nothing while one is being
    // edited.
    if (DM->Editando()) return;
    ExecutarGravacao([this] {
        // Rows whose Status is I, the inactive suppliers, appear in red. The name has to match the
        // alias in kSqlBusca.
        PesquisarReabrirDestacando(S(kSqlBusca), FonteDados, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
                                   &DM->QueryPar.campo(QStringLiteral("parcnpjcpf")));
    });
}

void TFormForn::tbImprimirClick()
{
    if (DM->Editando()) return;
    // Brings the report page forward, so the user sees the selection that is about to be printed.
    PageControl1->setCurrentWidget(PaginaRelacao);
    ExecutarGravacao([this] {
        // The selection runs when the report's query isn't open yet; one already made on the page
        // is printed as it stands.
        if (!PaginaRelacao->QRelFor.ativo()) PaginaRelacao->Selecionar();
        PaginaRelacao->Imprimir();
    });
}
