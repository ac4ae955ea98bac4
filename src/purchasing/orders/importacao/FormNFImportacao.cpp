/*
 * Builds and drives the window in which an import entry invoice is typed, imported from XML,
 * saved, searched and deleted. DM holds the invoice in memory: lerCabecalho copies the header
 * edits into it and mostrar copies it back, both walking the Cabecalho map, whose keys are column
 * names. Expenses, items and instalments live in three panels that work on the same DM and call
 * back into the window to have the header read first. Storage goes through Servico, and
 * definirEstado then enables controls from the state, the user's rights and the operation's flags.
 * Code that tests or saves DM.NF must run lerCabecalho beforehand, or it sees the values from
 * before the last typing.
 */
#include "purchasing/orders/importacao/FormNFImportacao.h"

#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"
#include "purchasing/orders/importacao/NotaImportacao.h"
#include "purchasing/orders/importacao/PainelDespesasNFImportacao.h"
#include "purchasing/orders/importacao/PainelItensNFImportacao.h"
#include "purchasing/orders/importacao/PainelParcelasNFImportacao.h"

#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <algorithm>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Name under which the item search mode is kept per user. The constructor reads it and FormClose
// writes it, so changing the text makes the window forget the mode users had chosen.
const QString kRegistroModoFNI = QStringLiteral("nf_bbpro_Caption");

} // namespace

// ------------------------------------------------------------------- the window

TFormNFImportacao::TFormNFImportacao(QWidget *pai)
    : TFormBase(pai), DM(EmpresaAtual, ParceiroUsuarioLogado), Servico(TServicoNFImportacao::Titulo, DM)
{
    setObjectName(QStringLiteral("FormNFImportacao"));
    // The window frees itself when closed, so it has to be created on the heap and nobody may keep
    // using a pointer to it afterwards. The destructor clears the global pointer for that reason.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrada de Importação"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TServicoNFImportacao::Titulo, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImportar", "&Importar XML", "Importa a declaração de importação"}, BotaoSair}));
    // The buttons are fetched by object name from the bar just added, so these lines must follow
    // CriarBarraCadastro, and the names must match those of the bar.
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImportar = BotaoBarra(this, QStringLiteral("tbImportar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    // The order in which the pages are added is relied on elsewhere: index 0 is this header page,
    // 1 the expenses and 2 the items. Novo, Alterar and Gravar jump to 0 and ImportarArquivo to 2,
    // so a page inserted between them means changing those indexes.
    auto *notas = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Notas Fiscais"));
    montarCabecalho(notas);
    m_despesas = new TPainelDespesasNFImp(DM, [this] { lerCabecalho(); });
    AdicionarPaginaRolavel(PageControl, m_despesas, QStringLiteral("Despesas"));
    m_despesas->Montar();
    // The window keeps its own pointers to the panel's widgets, copied after Montar has run.
    // definirEstado uses some of them directly, for example LabelTotalDespesas.
    EditOPNFCod2 = m_despesas->EditOPNFCod2;
    EditOpNFDes2 = m_despesas->EditOpNFDes2;
    EditForCod2 = m_despesas->EditForCod2;
    EditForDes2 = m_despesas->EditForDes2;
    Edit5 = m_despesas->Edit5;
    Edit6 = m_despesas->Edit6;
    MKDEmi = m_despesas->MKDEmi;
    MKDSaid = m_despesas->MKDSaid;
    MKVencDesp = m_despesas->MKVencDesp;
    Edit7 = m_despesas->Edit7;
    Edit8 = m_despesas->Edit8;
    Edit9 = m_despesas->Edit9;
    EditTCODCod = m_despesas->EditTCODCod;
    EditTCODDes = m_despesas->EditTCODDes;
    EditNFODObs = m_despesas->EditNFODObs;
    GridDespesas = m_despesas->GridDespesas;
    LabelTotalDespesas = m_despesas->LabelTotalDespesas;
    // The first callback lets the panel bring the typed header into DM before it works with it;
    // the second redraws the grid, the totals and the import button after the items change.
    m_itens = new TPainelItensNFImp(DM, UltimaDeclaracao, Importado, [this] { lerCabecalho(); }, [this] { mostrarItens(); }, this);
    AdicionarPaginaRolavel(PageControl, m_itens, QStringLiteral("Itens"));
    m_itens->Montar();
    Item = m_itens->Item;
    EditProDes = m_itens->EditProDes;
    EditUveCod = m_itens->EditUveCod;
    EditProRef = m_itens->EditProRef;
    bbPro = m_itens->bbPro;
    bbseta = m_itens->bbseta;
    sbaddpro = m_itens->sbaddpro;
    cbDIUF = m_itens->cbDIUF;
    GridItens = m_itens->GridItens;
    auto *tot = new QGroupBox(QStringLiteral("Totais"), corpo());
    auto *gt = new QGridLayout(tot);
    int t = 0;
    // Four totals per row, each taking a caption column and a value column. The sixth one (t = 5)
    // lands in row 1, columns 2 and 3. The labels are stored by column name so that mostrarItens
    // can fill them from DM.SomaItens with the same key.
    for (const TCampoTelaFNI &c : kTotaisFNI) {
        auto *l = new QLabel(QStringLiteral("0,00"), tot);
        l->setObjectName(QStringLiteral("LabelTotal_") + QLatin1String(c.coluna));
        Totais[QString::fromLatin1(c.coluna)] = l;
        gt->addWidget(new QLabel(QString::fromUtf8(c.rotulo), tot), t / 4, (t % 4) * 2);
        gt->addWidget(l, t / 4, (t % 4) * 2 + 1);
        ++t;
    }
    v->addWidget(tot);
    // the fields that show the window's hint
    const QString dica = QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, despesas rateadas "
                                        "manualmente, distribuídas entre os itens necessários");
    Item[QStringLiteral("nfivldespnrat")]->setToolTip(dica);
    Item[QStringLiteral("nfivloutrasdesp")]->setToolTip(dica);

    // Novo and Buscar let exceptions out, so their handlers wrap them in ExecutarTratandoExcecao.
    // Alterar, Gravar and Excluir are connected directly because they catch Excecao around their
    // service calls and show the message themselves.
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    protegerAcao(tbImportar, TDireito::Incluir);
    connect(tbImportar, &QToolButton::clicked, this, [this] {
        if (!exigirDireito(TDireito::Incluir)) return;
        ExecutarTratandoExcecao([this] {
            // The tests below look at DM, not at the edits, so the header is read first. That call
            // also reloads OperacaoAtual when the typed code differs, which makes the status test
            // apply to the operation now on screen.
            lerCabecalho();
            if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0)
                throw Excecao(QStringLiteral("Informe a operação de nota fiscal antes de importar o arquivo XML."));
            if (DM.OperacaoAtual.status == QLatin1String("G"))
                throw Excecao(QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou \"Gerencial Contábil\"."));
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0)
                throw Excecao(QStringLiteral("Informe o Fornecedor da nota fiscal antes de importar o arquivo XML."));
            // A cancelled file dialog gives an empty name and leaves the invoice as it was.
            const QString arquivo = EscolherArquivo(this, QStringLiteral("Selecione o arquivo a importar"), QString(), QStringLiteral("XML (*.XML *.xml)"));
            if (!arquivo.isEmpty()) ImportarArquivo(arquivo);
        });
    });

    // Restores the search mode this user had when the window was last closed, from the caption
    // that FormClose stored.
    m_itens->DefinirModo(ModoBuscaDaLegenda(LerRegistroUsuario(kRegistroModoFNI)));
    // every key and focus change of the window passes through eventFilter: Enter moves on and
    // typed letters become capitals without accents (the base window), the three Enter keys
    // that add a row, and the codes remembered on entry
    definirKeyPreview(true);
    // From here on the global pointer names this window. If another instance is created later it
    // takes the pointer over, which is why the destructor compares before clearing it.
    FormNFImportacao = this;

    // an import entry of this user left without a number
    NotaPendente = TServicoNFImportacao::NotaPendente(EmpresaAtual, ParceiroUsuarioLogado);
    // Any answer other than yes deletes the pending invoice and sets its code to 0, so the next
    // step opens an empty window. With yes the code stays, the invoice is loaded and then put
    // straight into edit mode.
    if (NotaPendente > 0 &&
        MostrarMensagem(QStringLiteral("Você possui nota de importação pendente. Deseja continuar digitação?"), tmConfirmacao) != mrYes) {
        TServicoNFImportacao::ExcluirNotaPendente(NotaPendente, EmpresaAtual);
        NotaPendente = 0;
    }
    // Loading comes before Alterar because the service edits the invoice that DM holds. With code
    // 0 DM is simply empty, and this call still gives the controls their first state.
    Carregar(NotaPendente);
    if (NotaPendente > 0) ExecutarTratandoExcecao([this] { Alterar(); });
}

// Clears the global pointer only if it still names this window, so closing an older instance does
// not wipe the pointer of a newer one.
TFormNFImportacao::~TFormNFImportacao()
{
    if (FormNFImportacao == this) FormNFImportacao = nullptr;
}

// Gravar serves as the save step and returns false when the user declines or a rule stops it. If
// closing is not allowed, caNone keeps the window open and the method leaves before the search
// mode is stored, so that happens only on a close that goes ahead.
void TFormNFImportacao::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // an invoice being typed: save it first, discard it, or stay
    if (editando() && !PodeFecharComEdicao([this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    GravarRegistroUsuario(kRegistroModoFNI, LegendaModoBusca(m_itens->Modo()));
    TFormBase::FormClose(sender, acao);
}

// Reached with Escape. Outside editing it closes the window. While editing it asks first and then
// reloads DM.nfcod(), which drops what was typed: rows stay in memory until saved, so the stored
// invoice, or an empty one for code 0, takes their place.
void TFormNFImportacao::Desistir()
{
    if (!editando()) {
        close();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    Importado = false;
    Carregar(DM.nfcod());
}

// Each edit put into Cabecalho under its column name is shown by mostrar and read by lerCabecalho
// without further wiring. The type is decided there, though: a column that lerCabecalho does not
// name in one of its branches is read as a decimal, so a new text or code column needs a branch of
// its own.
void TFormNFImportacao::montarCabecalho(QWidget *pagina)
{
    auto *vp = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    vp->addLayout(g);
    int l = 0;
    // Lays out one row of code edit, optional button and read-only descriptions, registers the
    // edit in Cabecalho and moves l to the next row. The accessible name is set because
    // validarCodigoComFoco uses it to name the field in its message.
    auto linhaCodigo = [&](const QString &rotulo, const QString &coluna, const QString &nome, const QList<QLineEdit *> &descricoes,
                           QPushButton *botao) {
        auto *e = novoEditFNI(pagina, nome);
        e->setAccessibleName(rotulo);
        Cabecalho[coluna] = e;
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        if (botao) h->addWidget(botao);
        for (QLineEdit *d : descricoes) h->addWidget(d);
        g->addWidget(new QLabel(rotulo, pagina), l, 0);
        g->addLayout(h, l++, 1, 1, 7);
        return e;
    };
    auto *bbOpNF = novoBotaoFNI(pagina, QStringLiteral("bbOpNF"), QStringLiteral("..."), QStringLiteral("Listagem de Operações"));
    EditOpNFDes = novoEditFNI(pagina, QStringLiteral("EditOpNFDes"), true);
    auto *op = linhaCodigo(QStringLiteral("Operação"), QStringLiteral("nfopnfcod"), QStringLiteral("DBEditOpnfCod"), {EditOpNFDes}, bbOpNF);
    auto *bbForn = novoBotaoFNI(pagina, QStringLiteral("bbForn"), QStringLiteral("..."), QStringLiteral("Listagem de Fornecedores"));
    EditForDes = novoEditFNI(pagina, QStringLiteral("EditForDes"), true);
    EditForFan = novoEditFNI(pagina, QStringLiteral("EditForFan"), true);
    auto *forn = linhaCodigo(QStringLiteral("Fornecedor"), QStringLiteral("nfparcod"), QStringLiteral("DBEdit1"), {EditForDes, EditForFan}, bbForn);
    auto *sbaddfor = novoBotaoFNI(pagina, QStringLiteral("sbaddfor"), QStringLiteral("+"));
    // linhaCodigo has already advanced l, so l - 1 is the supplier's own row. Column 8 is free
    // there because the row's layout covers columns 1 to 7.
    g->addWidget(sbaddfor, l - 1, 8);
    EditNFNum = novoEditFNI(pagina, QStringLiteral("EditNFNum"), true);
    EditNFSerie = novoEditFNI(pagina, QStringLiteral("EditNFSerie"), true);
    g->addWidget(new QLabel(QStringLiteral("Número"), pagina), l, 0);
    g->addWidget(EditNFNum, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Série"), pagina), l, 2);
    g->addWidget(EditNFSerie, l++, 3);
    const QList<std::pair<const char *, const char *>> datas{{"nfdtemi", "Emissão"}, {"nfdtsai", "Saída"}, {"nfcadhorario", "Lançamento"}};
    int c = 0;
    const char *nomesDatas[] = {"DBEdit6", "DBEdit7", "DBEdit8"};
    // c advances two grid columns per date, caption and edit, so c / 2 gives 0, 1 and 2 as the
    // index into nomesDatas. The three dates use columns 0 to 5 and leave 6 and 7 of the same row
    // for the model.
    for (const auto &d : datas) {
        auto *e = editDataFNI(pagina, QString::fromLatin1(nomesDatas[c / 2]));
        Cabecalho[QString::fromLatin1(d.first)] = e;
        g->addWidget(new QLabel(QString::fromUtf8(d.second), pagina), l, c);
        g->addWidget(e, l, c + 1);
        c += 2;
    }
    cbModelo = new QComboBox(pagina);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    g->addWidget(new QLabel(QStringLiteral("Modelo"), pagina), l, 6);
    g->addWidget(cbModelo, l++, 7);
    Cabecalho[QStringLiteral("nfpccod")] = novoEditFNI(pagina, QStringLiteral("DBEditPed"));
    Cabecalho[QStringLiteral("nfpccod")]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pagina));
    bbPed = novoBotaoFNI(pagina, QStringLiteral("bbPed"), QStringLiteral("..."), QStringLiteral("Listagem de Pedidos"));
    bbPed->setEnabled(false);
    auto *hped = new QHBoxLayout;
    hped->addWidget(Cabecalho[QStringLiteral("nfpccod")]);
    hped->addWidget(bbPed);
    g->addWidget(new QLabel(QStringLiteral("Pedido"), pagina), l, 0);
    g->addLayout(hped, l, 1);
    auto *tf = new QGroupBox(QStringLiteral("Tipo de Frete"), pagina);
    tf->setObjectName(QStringLiteral("DBRadioGroupTf"));
    tf->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    auto *htf = new QHBoxLayout(tf);
    rbCIF = new QRadioButton(QStringLiteral("CIF"), tf);
    rbFOB = new QRadioButton(QStringLiteral("FOB"), tf);
    htf->addWidget(rbCIF);
    htf->addWidget(rbFOB);
    // Changing the choice makes both buttons emit toggled, one with false and one with true.
    // Acting only on the marked one runs the freight rule once per change.
    for (QRadioButton *rb : {rbCIF, rbFOB})
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool marcado) {
            if (marcado) ExecutarTratandoExcecao([this, rb] { mudarTipoFrete(rb); });
        });
    g->addWidget(tf, l++, 2, 1, 4);
    auto *bbTransp = novoBotaoFNI(pagina, QStringLiteral("bbTransp"), QStringLiteral("..."));
    EditTranspDes = novoEditFNI(pagina, QStringLiteral("EditTranspDes"), true);
    auto *transp = linhaCodigo(QStringLiteral("Transp."), QStringLiteral("nftranspcod"), QStringLiteral("DBEditTranspCod"), {EditTranspDes}, bbTransp);
    EditCentroCustoCod = novoEditFNI(pagina, QStringLiteral("EditCentroCustoCod"));
    EditCentroCustoDes = novoEditFNI(pagina, QStringLiteral("EditCentroCustoDes"), true);
    EditContaCod = novoEditFNI(pagina, QStringLiteral("EditContaCod"));
    EditContaDes = novoEditFNI(pagina, QStringLiteral("EditContaDes"), true);
    EditCentroCustoCod->setAccessibleName(QStringLiteral("Centro de Custo"));
    EditContaCod->setAccessibleName(QStringLiteral("Conta"));
    auto *bbCC = novoBotaoFNI(pagina, QStringLiteral("bbCentroCusto"), QStringLiteral("..."));
    auto *bbConta = novoBotaoFNI(pagina, QStringLiteral("bbConta"), QStringLiteral("..."));
    g->addWidget(new QLabel(QStringLiteral("Centro de Custo"), pagina), l, 0);
    g->addWidget(EditCentroCustoCod, l, 1);
    g->addWidget(bbCC, l, 2);
    g->addWidget(EditCentroCustoDes, l, 3);
    g->addWidget(new QLabel(QStringLiteral("Conta"), pagina), l, 4);
    g->addWidget(EditContaCod, l, 5);
    g->addWidget(bbConta, l, 6);
    g->addWidget(EditContaDes, l++, 7);
    c = 0;
    // Four caption and edit pairs per row: c goes 0, 2, 4, 6 and wraps at 8.
    for (const TCampoTelaFNI &v : kValoresCabecalhoFNI) {
        auto *e = novoEditFNI(pagina, QString::fromLatin1(v.nome));
        Cabecalho[QString::fromLatin1(v.coluna)] = e;
        g->addWidget(new QLabel(QString::fromUtf8(v.rotulo), pagina), l, c);
        g->addWidget(e, l, c + 1);
        c += 2;
        if (c >= 8) {
            c = 0;
            ++l;
        }
    }
    // These two go into columns 4 to 7 of the row where the loop above stopped. That fits as long
    // as the last row of kValoresCabecalhoFNI holds at most two pairs; a third one would take
    // columns 4 and 5 and overlap.
    Cabecalho[QStringLiteral("nfespecievolume")] = novoEditFNI(pagina, QStringLiteral("DBEditEspecieVol"));
    Cabecalho[QStringLiteral("nfnumeracaovolume")] = novoEditFNI(pagina, QStringLiteral("DBEditNumeracaoVol"));
    g->addWidget(new QLabel(QStringLiteral("Espécie"), pagina), l, 4);
    g->addWidget(Cabecalho[QStringLiteral("nfespecievolume")], l, 5);
    g->addWidget(new QLabel(QStringLiteral("Numeração"), pagina), l, 6);
    g->addWidget(Cabecalho[QStringLiteral("nfnumeracaovolume")], l++, 7);
    vp->addWidget(new QLabel(QStringLiteral("Observação"), pagina));
    Mnfobs = new QPlainTextEdit(pagina);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    Mnfobs->setMaximumHeight(60);
    vp->addWidget(Mnfobs);
    m_parcelas = new TPainelParcelasNFImp(DM, [this] { lerCabecalho(); }, pagina);
    vp->addWidget(m_parcelas);
    m_parcelas->Montar(Cabecalho[QStringLiteral("nfpccod")]);
    // As with the other panels, the pointers are copied after Montar. definirEstado needs them to
    // enable the instalment controls apart from the rest of the header.
    Edit1 = m_parcelas->Edit1;
    EditTCCod = m_parcelas->EditTCCod;
    EditTCDes = m_parcelas->EditTCDes;
    Edit2 = m_parcelas->Edit2;
    MkVenc = m_parcelas->MkVenc;
    GridParcelas = m_parcelas->GridParcelas;
    LabelTotalParcelas = m_parcelas->LabelTotalParcelas;
    LabelDiferenca = m_parcelas->LabelDiferenca;

    // lookups of the header
    auto *lop = VincularLookupCodigo(op, bbOpNF,
                                     QStringLiteral("select opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnfcod = :0 and opnfsit = 'A' "
                                                    "and opnfnat = 'E' and opnftopnfcod = 'IM'"),
                                     QStringLiteral("select opnfcod as \"Codigo\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where "
                                                    "opnfdes like :0 and opnfsit = 'A' and opnfnat = 'E' and opnftopnfcod = 'IM' order by 2"),
                                     {EditOpNFDes});
    Q_UNUSED(lop);
    // Leaving the operation does more than show its description: aplicarOperacao reloads the
    // operation's flags and, while editing, replaces the account and cost centre with the
    // operation's defaults.
    connect(op, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { aplicarOperacao(); }); });
    auto *lforn = VincularLookupCodigo(forn, bbForn, QStringLiteral("select pardes, parfan from forn join par on forparcod= :0 and forparcod=parcod"),
                         QStringLiteral("select forparcod as \"Código\", pardes as \"Descrição\",parcnpjcpf as CNPJ,parfan as Fantasia from forn join par "
                                        "on cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                         {EditForDes, EditForFan});
    connect(forn, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairFornecedor(); }); });
    // a supplier chosen in the list goes through the same rules as a typed one
    connect(lforn, &TCriadorLookup::EscolhidoNaLista, this, [this] { ExecutarTratandoExcecao([this] { sairFornecedor(); }); });
    // Both queries carry the same 'TR' condition, so a typed code and the list accept the same
    // records. validarCodigoComFoco reuses the description query, so a supplier of another type is
    // refused on saving too.
    VincularLookupCodigo(transp, bbTransp,
                         QStringLiteral("select pardes from forn join par on forparcod = :0 and forparcod = parcod where fortforcod = 'TR'"),
                         QStringLiteral("select forparcod as \"Código\", pardes as \"Descrição\" from forn join par on forparcod = parcod "
                                        "where fortforcod = 'TR' and cast(pardes as varchar(254)) like :0 order by pardes"),
                         {EditTranspDes});
    VincularLookupCodigo(EditContaCod, bbConta,
                         QStringLiteral("select conta_descricao from conta where conta_id = :0 and conta_status <> 'I'"),
                         QStringLiteral("select conta_id as \"ID\", conta_descricao as \"Descrição\", conta_codigo as \"Código\" from conta "
                                        "where conta_status <> 'I' and conta_descricao like :0 order by conta_descricao"),
                         {EditContaDes});
    auto *lcc = VincularLookupCodigo(EditCentroCustoCod, bbCC, QStringLiteral("select cc_descricao from centro_custo where cc_id =:0 and cc_nivel = :1"),
                                     QStringLiteral("select cc_id as \"Código\", cc_descricao as \"Descrição\" from centro_custo where "
                                                    "cc_descricao like :0 and cc_nivel = :1 order by cc_descricao"),
                                     {EditCentroCustoDes});
    // Supplies :1, the cost centre level, after the typed code or search text in :0.
    // validarCodigoComFoco appends this same list, so the number and order of values must keep
    // matching the placeholders of both queries.
    lcc->ParametrosAdicionais = {NivelMaximoCentroCusto};
    connect(sbaddfor, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formforn")); }); });
    // Leaving one of these amounts recomputes nfvl. The total itself is not in the list, so a
    // total typed by hand stays until one of these fields is left again.
    for (const char *col : {"nfvlpro", "nfbcicms", "nfvlicms", "nfvlfrete", "nfvldesc", "nfvlisento", "nfvlipi", "nfvloutrasdesp"})
        connect(Cabecalho[QString::fromLatin1(col)], &QLineEdit::editingFinished, this, [this] { recalcularTotalNota(); });
    for (const char *col : {"nfdtemi", "nfdtsai", "nfcadhorario"}) {
        QLineEdit *e = Cabecalho[QString::fromLatin1(col)];
        connect(e, &QLineEdit::editingFinished, this, [this, e] { sairDatas(e); });
    }
}

QString TFormNFImportacao::OrigemCFOP() const { return m_itens->OrigemCFOP(); }

// ------------------------------------------------------------------- display

void TFormNFImportacao::definirEstado()
{
    // Decides in one place what can be used, from the edit state, the loaded code, the user's
    // rights and the current operation. It has to run again whenever one of those changes, which
    // is why mostrar, Alterar and aplicarOperacao end up calling it.
    const bool ed = editando();
    const bool carregada = DM.nfcod() > 0;
    tbNovo->setEnabled(!ed && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!ed && carregada && permiteAcao(TDireito::Alterar));
    tbExcluir->setEnabled(!ed && carregada && permiteAcao(TDireito::Excluir));
    tbGravar->setEnabled(ed);
    tbBuscar->setEnabled(!ed);
    // A file may be imported only into a new invoice that has no items yet. mostrarItens repeats
    // the condition because items come and go without a call to this method.
    tbImportar->setEnabled(DM.Estado == TDMImportacao::TEstado::Insercao && DM.Itens.isEmpty());
    // while typing: the input edits white, the descriptions and the purchase order in the
    // information colour; otherwise all of them disabled in the button face
    const bool parcelas = ed && DM.OperacaoAtual.geraContas;
    // These need more than edit mode: the operation must also generate payables (geraContas). They
    // are therefore left out of the general loops. The bbTC button must remain the last entry,
    // since the button loop below recognises it through controlesParcela.last().
    const QList<QWidget *> controlesParcela{Edit1, EditTCCod, EditTCDes, Edit2, MkVenc, findChild<QPushButton *>(QStringLiteral("bbTC"))};
    QList<QWidget *> entradas, descricoes;
    // Collects the edits of the panels as well, not just the header. Read-only ones count as
    // descriptions and get the information colour; nfpccod joins them by name because it is not
    // read-only.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (controlesParcela.contains(e)) continue;
        if (e->isReadOnly() || e == Cabecalho.value(QStringLiteral("nfpccod"))) descricoes << e;
        else entradas << e;
    }
    HabilitarControlesCor(entradas, ed, Qt::white);
    HabilitarControlesCor(descricoes, ed, CorInfoBk);
    HabilitarControlesCor({Edit1, EditTCCod, Edit2, MkVenc}, parcelas, Qt::white);
    HabilitarControlesCor({EditTCDes}, parcelas, CorInfoBk);
    // sbaddpro and sbaddfor are skipped, so their state does not follow the edit mode. The
    // instalment lookup button also needs an operation that generates payables.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != sbaddpro && b->objectName() != QLatin1String("sbaddfor")) b->setEnabled(ed && (b != controlesParcela.last() || parcelas));
    // The loop above has just enabled this button along with the others while editing, so it must
    // be switched off again after it.
    bbPed->setEnabled(false);
    // The total and difference labels stay out of both loops so that they are not greyed when
    // nothing is being edited. The order of the loops matters: the first sets the labels of all
    // pages by edit mode, the second then corrects those of the instalment panel, which depend on
    // the operation as well.
    const QList<QLabel *> totais{LabelTotalParcelas, LabelDiferenca, LabelTotalDespesas};
    for (QLabel *l : PageControl->findChildren<QLabel *>())
        if (!totais.contains(l)) l->setEnabled(ed);
    for (QLabel *l : GridParcelas->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (!totais.contains(l)) l->setEnabled(parcelas);
    cbModelo->setEnabled(ed);
    cbDIUF->setEnabled(ed);
    QPalette uf = cbDIUF->palette();
    uf.setColor(QPalette::Base, ed ? QColor(Qt::white) : uf.color(QPalette::Button));
    cbDIUF->setPalette(uf);
    // The freight type can be chosen only while editing and with an operation whose flagPedido is
    // set; otherwise the buttons just show the value.
    rbCIF->setEnabled(ed && DM.OperacaoAtual.flagPedido);
    rbFOB->setEnabled(ed && DM.OperacaoAtual.flagPedido);
    Mnfobs->setEnabled(ed);
    QPalette obs = Mnfobs->palette();
    obs.setColor(QPalette::Base, ed ? QColor(Qt::white) : obs.color(QPalette::Button));
    Mnfobs->setPalette(obs);
}

// Copies DM to the widgets and is the counterpart of lerCabecalho. It overwrites the header edits,
// so callers with typed values to keep must read them into DM first. definirEstado comes last,
// when the new data is in place.
void TFormNFImportacao::mostrar()
{
    const TLinhaImp &nf = DM.NF;
    // Three formats are used. Dates go through textoDataFNI. Amounts are formatted, but stay blank
    // when the row is empty, so an empty window does not show zeros. The rest is shown if it is a
    // positive number or a text: a carrier code of 0 gives a blank edit, while a volume species
    // "CX" appears because its variant holds a string.
    for (auto i = Cabecalho.cbegin(); i != Cabecalho.cend(); ++i) {
        const QVariant v = nf.value(i.key());
        if (i.key() == QLatin1String("nfdtemi") || i.key() == QLatin1String("nfdtsai") || i.key() == QLatin1String("nfcadhorario"))
            i.value()->setText(textoDataFNI(v));
        else if (std::any_of(std::begin(kValoresCabecalhoFNI), std::end(kValoresCabecalhoFNI), [&](const TCampoTelaFNI &c) { return i.key() == QLatin1String(c.coluna); }))
            i.value()->setText(nf.isEmpty() ? QString() : fmt0FNI(ValorDecimal(v)));
        else
            i.value()->setText(ValorInteiro(v) > 0 || v.typeId() == QMetaType::QString ? v.toString() : QString());
    }
    // The values on screen become the new reference for sairFornecedor and mudarTipoFrete. The
    // remembered freight type must be cleared before the radio buttons are set below: checking one
    // fires toggled, and mudarTipoFrete then compares with DM.NF, finds the same value and
    // returns. A leftover "C" could make it refuse an "F" that was merely being displayed.
    m_fornecedorAoEntrar = Cabecalho[QStringLiteral("nfparcod")]->text();
    m_tipoFreteAoEntrar.clear();
    // An invoice without a number yet shows blank number and series instead of 0.
    EditNFNum->setText(IntImp(nf, QStringLiteral("nfnum")) > 0 ? QString::number(IntImp(nf, QStringLiteral("nfnum"))) : QString());
    EditNFSerie->setText(IntImp(nf, QStringLiteral("nfnum")) > 0 ? TxtImp(nf, QStringLiteral("nfserie")) : QString());
    // Independent subselects return exactly one row even when a code is missing or unknown; that
    // name is just null. A join would lose the other names as well. The supplier code is passed
    // twice because its two names use separate placeholders.
    const QVariantList d = SelecionarValor(QStringLiteral("select (select pardes from par where parcod = :0), (select parfan from par where parcod = :1), "
                                                          "(select pardes from par where parcod = :2), (select opnfdes || ' - ' || opnfsta from opnf "
                                                          "where opnfcod = :3)"),
                                           {IntImp(nf, QStringLiteral("nfparcod")), IntImp(nf, QStringLiteral("nfparcod")),
                                            IntImp(nf, QStringLiteral("nftranspcod")), IntImp(nf, QStringLiteral("nfopnfcod"))})
                               .toList();
    EditForDes->setText(ValorTexto(d.value(0)));
    EditForFan->setText(ValorTexto(d.value(1)));
    EditTranspDes->setText(ValorTexto(d.value(2)));
    EditOpNFDes->setText(ValorTexto(d.value(3)));
    // Only a model starting with "01" selects the second entry; other values, an empty one
    // included, show as 55. lerCabecalho stores the first two characters of the entry's text, so
    // the entries must keep starting with the model number.
    cbModelo->setCurrentIndex(TxtImp(nf, QStringLiteral("nfmodelo")).startsWith(QLatin1String("01")) ? 1 : 0);
    const bool fob = TxtImp(nf, QStringLiteral("nftipofrete")).trimmed() == QLatin1String("F");
    rbFOB->setChecked(fob);
    rbCIF->setChecked(!fob);
    m_observacaoLida = DM.nfcod() > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select nfobs from nf where nfcod = :0 "), DM.nfcod())) : QString();
    Mnfobs->setPlainText(m_observacaoLida);
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    definirEstado();
}

// Also handed to the items panel as its callback. The totals are summed again from DM instead of
// being adjusted, so they match whatever was added, replaced or removed. Removing the last item of
// a new invoice makes the import available again.
void TFormNFImportacao::mostrarItens()
{
    m_itens->MostrarGrade();
    for (const TCampoTelaFNI &t : kTotaisFNI) Totais[QString::fromLatin1(t.coluna)]->setText(fmtFNI(DM.SomaItens(t.coluna)));
    tbImportar->setEnabled(DM.Estado == TDMImportacao::TEstado::Insercao && DM.Itens.isEmpty());
}

void TFormNFImportacao::mostrarParcelas() { m_parcelas->Mostrar(); }

void TFormNFImportacao::mostrarDespesas() { m_despesas->Mostrar(); }

// Outside editing it does nothing, so displayed text cannot alter a row that is only being viewed.
// The panels receive it as a callback for the same reason the window calls it: DM.NF lags behind
// the edits until this runs.
void TFormNFImportacao::lerCabecalho()
{
    if (!editando()) return;
    TLinhaImp &nf = DM.NF;
    // Blank codes are stored as null, not 0, and columns not named in a branch are converted to
    // decimals by TextoParaValor. The branches must therefore list each date, text and code column
    // that Cabecalho holds.
    for (auto i = Cabecalho.cbegin(); i != Cabecalho.cend(); ++i) {
        const QString &c = i.key();
        const QString t = i.value()->text();
        if (c == QLatin1String("nfdtemi") || c == QLatin1String("nfdtsai")) nf.insert(c, dataDoTextoFNI(t));
        else if (c == QLatin1String("nfcadhorario")) {
            // The edit shows only a date, but the column also carries a time. Just the day is
            // replaced: an entry made on the 10th at 14:25 and changed to the 11th becomes the
            // 11th at 14:25. An unreadable or unchanged date leaves the value alone.
            const QDate d = dataDoTextoFNI(t);
            if (d.isValid() && d != nf.value(c).toDateTime().date()) nf.insert(c, QDateTime(d, nf.value(c).toDateTime().time()));
        } else if (c == QLatin1String("nfespecievolume") || c == QLatin1String("nfnumeracaovolume")) nf.insert(c, t.trimmed());
        else if (c == QLatin1String("nfopnfcod") || c == QLatin1String("nfparcod") || c == QLatin1String("nftranspcod") || c == QLatin1String("nfpccod"))
            nf.insert(c, t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toInt()));
        else nf.insert(c, VDec(TextoParaValor(t)));
    }
    nf.insert(QStringLiteral("nfmodelo"), cbModelo->currentText().left(2));
    nf.insert(QStringLiteral("nftipofrete"), rbFOB->isChecked() ? QStringLiteral("F") : QStringLiteral("C"));
    nf.insert(QStringLiteral("nfobs"), Mnfobs->toPlainText());
    // Keeps OperacaoAtual in step with the typed code. The comparison avoids loading the operation
    // again on each of the many calls made while the code stays the same.
    if (IntImp(nf, QStringLiteral("nfopnfcod")) != DM.OperacaoAtual.codigo) DM.CarregarOperacao();
}

// Replaces the whole invoice in memory, then redraws. DM.Abrir must come first because the later
// steps read DM; code 0 leads to an empty window.
void TFormNFImportacao::Carregar(int nfcod)
{
    DM.Abrir(nfcod);
    mostrar();
    carregarContaCentroCusto();
    m_itens->Limpar();
}

// The account and cost centre are stored on the payables, not on the invoice, so they are taken
// from one cpr row of it. Without such a row, or without an account in it, the fields are cleared
// and aplicarOperacao may fill in the operation's defaults, which it does only while editing.
void TFormNFImportacao::carregarContaCentroCusto()
{
    const QVariantList r = SelecionarValor(QStringLiteral("select distinct cpr_conta_id, conta_descricao, cpr_cc_id, cc_descricao from cpr "
                                                          "left join conta on conta_id = cpr_conta_id left join centro_custo on cc_id = cpr_cc_id "
                                                          "where cprnfcod = :0 limit 1"),
                                           DM.nfcod())
                               .toList();
    // An empty result needs no separate test: value(0) of an empty list is an invalid variant,
    // which counts as no account just like a null column.
    if (ValorInteiro(r.value(0)) > 0) {
        EditContaCod->setText(QString::number(ValorInteiro(r.value(0))));
        EditContaDes->setText(ValorTexto(r.value(1)));
        EditCentroCustoCod->setText(ValorInteiro(r.value(2)) > 0 ? QString::number(ValorInteiro(r.value(2))) : QString());
        EditCentroCustoDes->setText(ValorTexto(r.value(3)));
        return;
    }
    for (QLineEdit *e : {EditContaCod, EditContaDes, EditCentroCustoCod, EditCentroCustoDes}) e->clear();
    aplicarOperacao();
}

void TFormNFImportacao::aplicarOperacao()
{
    // CarregarOperacao works from nfopnfcod in DM.NF, so the typed code has to get there first.
    lerCabecalho();
    DM.CarregarOperacao();
    if (DM.OperacaoAtual.codigo > 0 && editando()) {
        // Cleared before the defaults are filled, so nothing of the previous operation remains. An
        // operation with only one of the two defaults leaves the other field blank, and Gravar
        // then asks for it.
        for (QLineEdit *e : {EditContaCod, EditContaDes, EditCentroCustoCod, EditCentroCustoDes}) e->clear();
        const QVariantList r = SelecionarValor(QStringLiteral("select opnf_cc_id, (select cc_descricao from centro_custo where cc_id = opnf_cc_id), "
                                                              "opnf_conta_id, (select conta_descricao from conta where conta_id = opnf_conta_id) "
                                                              "from opnf where opnfcod = :0"),
                                               DM.OperacaoAtual.codigo)
                                   .toList();
        if (ValorInteiro(r.value(0)) > 0) {
            EditCentroCustoCod->setText(QString::number(ValorInteiro(r.value(0))));
            EditCentroCustoDes->setText(ValorTexto(r.value(1)));
        }
        if (ValorInteiro(r.value(2)) > 0) {
            EditContaCod->setText(QString::number(ValorInteiro(r.value(2))));
            EditContaDes->setText(ValorTexto(r.value(3)));
        }
    }
    // geraContas and flagPedido may differ in the operation just loaded, and they decide whether
    // instalments and freight type can be edited.
    definirEstado();
}

// Reads the edits, lets DM compute nfvl and writes back just that one edit, so the rest of the
// header is not rewritten while the user moves through it. The instalments are redrawn because the
// total they are set against has changed.
void TFormNFImportacao::recalcularTotalNota()
{
    if (!editando()) return;
    lerCabecalho();
    DM.RecalcularTotalNota();
    Cabecalho[QStringLiteral("nfvl")]->setText(fmt0FNI(DM.cab("nfvl")));
    mostrarParcelas();
}

// ------------------------------------------------------------------- toolbar

void TFormNFImportacao::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The service prepares DM before mostrar displays it. The declaration and the imported flag of
    // the previous invoice are reset here so that the items panel does not carry them into the new
    // one.
    Servico.Novo();
    UltimaDeclaracao = TDeclaracao();
    Importado = false;
    // These four edits are not in Cabecalho, so mostrar does not touch them and they are cleared
    // by hand.
    for (QLineEdit *e : {EditContaCod, EditContaDes, EditCentroCustoCod, EditCentroCustoDes}) e->clear();
    mostrar();
    m_itens->Limpar();
    PageControl->setCurrentIndex(0);
    // Typing starts at the operation because the supplier and the XML import are both refused
    // until it is filled in.
    Cabecalho[QStringLiteral("nfopnfcod")]->setFocus();
}

// If the service refuses, its message is shown and the method leaves before the controls are
// enabled. On success the values on screen stay as they are and only the state of the controls is
// updated. The constructor also uses it to resume a pending invoice.
void TFormNFImportacao::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        Servico.Alterar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    definirEstado();
    PageControl->setCurrentIndex(0);
}

// Returns true only after the service has saved; a refusal, a declined question or an error gives
// false and leaves the typed data in place. FormClose depends on this result. The right demanded
// follows the state: include for a new invoice, alter for an existing one.
bool TFormNFImportacao::Gravar()
{
    if (!exigirDireito(DM.Estado == TDMImportacao::TEstado::Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (!editando()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esta nota fiscal?"), tmConfirmacao) != mrYes) return false;
    try {
        // Comes before lerCabecalho so that a code naming no record stops the save instead of
        // being copied into DM.
        validarCodigoComFoco();
        lerCabecalho();
        // Account and cost centre have no column in Cabecalho, so the error carries an empty one.
        // The handler below finds the edit to focus by searching the message for "Centro de Custo"
        // or "Conta Gerencial"; rewording these messages means changing those tests too.
        if (EditCentroCustoCod->text().toInt() <= 0) throw ErroCampoImportacao(QStringLiteral("Informe o Centro de Custo."), QString());
        if (EditContaCod->text().toInt() <= 0) throw ErroCampoImportacao(QStringLiteral("Informe a Conta Gerencial."), QString());
        TServicoNFImportacao::VerificarNotaDuplicada(DM.NF);
        const QString pergunta = TServicoNFImportacao::PerguntaDataSaida(DM.NF.value(QStringLiteral("nfdtemi")).toDate(),
                                                                         DM.NF.value(QStringLiteral("nfdtsai")).toDate());
        // An empty question means the dates need no confirmation. Declining throws, so it ends
        // like the other refusals: header page, message, still editing.
        if (!pergunta.isEmpty() && MostrarMensagem(pergunta, tmConfirmacao) != mrYes) throw Excecao(QStringLiteral("Operação abortada."));
        Servico.Gravar(EditContaCod->text().toInt(), EditCentroCustoCod->text().toInt());
        // From here the data is stored, so the imported flag no longer applies. mostrar and
        // carregarContaCentroCusto then show the values as saved.
        Importado = false;
        mostrar();
        carregarContaCentroCusto();
        return true;
    } catch (const ErroCampoImportacao &e) {
        PageControl->setCurrentIndex(0);
        // An empty or unknown column gives a null pointer from value(), and the search then falls
        // through to the two fields recognised by their message.
        if (QLineEdit *c = Cabecalho.value(e.coluna())) c->setFocus();
        else if (e.mensagem().contains(QLatin1String("Centro de Custo"))) EditCentroCustoCod->setFocus();
        else if (e.mensagem().contains(QLatin1String("Conta Gerencial"))) EditContaCod->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Excecao &e) {
        PageControl->setCurrentIndex(0);
        // An exception with an empty message stops the save without showing anything.
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return false;
}

void TFormNFImportacao::validarCodigoComFoco()
{
    // a code typed and not left yet (the toolbar takes no focus) must name a record
    auto *e = qobject_cast<QLineEdit *>(focusWidget());
    // The lookup object is a direct child of the edit it serves, which is how a code field is told
    // apart from an ordinary one. A field without a lookup, or a blank one, passes; fields that
    // must be filled are checked elsewhere.
    const auto *l = e ? e->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!l || e->text().trimmed().isEmpty()) return;
    const QString sql = SQLDoProvedor(l->ProvedorSQL, e, slDescricao);
    if (sql.isEmpty()) return;
    bool numero = false;
    // Text that is wholly numeric is passed as an integer and the rest as text: "123" becomes 123,
    // while "12A" stays a string. The lookup's extra parameters follow, in the order its query
    // expects them.
    const int codigo = e->text().trimmed().toInt(&numero);
    QVariantList args{numero ? QVariant(codigo) : QVariant(e->text().trimmed())};
    args += l->ParametrosAdicionais;
    if (ExisteRegistro(sql, args)) return;
    // Cabecalho.key(e) turns the edit back into its column name, which Gravar uses to return the
    // focus. For an edit outside the map it is empty.
    throw ErroCampoImportacao(MensagemCodigoInexistente(e->accessibleName().isEmpty() ? e->objectName() : e->accessibleName()), Cabecalho.key(e));
}

// Returns true only when the service has deleted the invoice. A missing right, no loaded invoice,
// a declined question or a refused rule gives false, and refusals by rule are shown as a message.
bool TFormNFImportacao::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (DM.nfcod() <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmExclusao) != mrYes) return false;
    try {
        // The status is read from the database rather than from DM, since another session may have
        // changed it after this invoice was opened.
        const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod =:0 "), DM.nfcod())).trimmed();
        if (sta == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
        // An invoice still at "NA" goes straight to deletion. With another status the user needs
        // the special permission, and the stock and freight document checks must pass; each of
        // them stops the deletion by throwing, so they have to run before Servico.Excluir.
        if (sta != QLatin1String("NA")) {
            if (!TServicoNFImportacao::PodeExcluirAtualizada(ParceiroUsuarioLogado)) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi atualizada!"));
            Servico.VerificarEstoqueExclusao();
            Servico.VerificarConhecimentoFrete();
        }
        Servico.Excluir();
        mostrar();
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// The search lists import entries of the current company that are not excluded, and the chosen row
// reopens the small data set by nfcod. If nothing was chosen, the method returns and the invoice
// on screen stays. The button is disabled while editing, so Carregar does not replace typed data.
void TFormNFImportacao::Buscar()
{
    TDataSet escolhida(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&escolhida);
    // The number is cast to text because the search compares it with like; the initial "%" matches
    // all numbers.
    const TFiltroSQL busca{QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes as Razao, nfcadhorario, nfvl, nfcadusuparcod from nf "
                                          "join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod where cast(nfnum as varchar(20)) like :0 "
                                          "and nfempparcod = :1 and nftipoemissao = 'P' and nfsta <> 'EX' and opnfnat = 'E' and opnftopnfcod = 'IM' "
                                          "order by nfnum"),
                           {QStringLiteral("%"), EmpresaAtual}};
    if (!PesquisarReabrir(busca, &fonte) || !escolhida.ativo() || escolhida.vazio()) return;
    Carregar(escolhida.campo(QStringLiteral("nfcod")).inteiro());
}

void TFormNFImportacao::ImportarArquivo(const QString &arquivo)
{
    // mostrar rewrites the header edits from DM.NF at the end of the import, so what was typed in
    // them must be in DM before that.
    lerCabecalho();
    const QString nome = QFileInfo(arquivo).fileName();
    TServicoNFImportacao::VerificarArquivoXML(nome);
    // a new model for this file; nothing enters the invoice unless the whole file reads
    TNotaFiscal nota;
    nota.CarregarArquivo(arquivo);
    // Reached only if the file was read without an exception; a failed load leaves the name, the
    // imported flag and the items untouched. Names longer than 100 characters are cut at the end.
    DM.NF.insert(QStringLiteral("nfarquivoxml"), nome.left(100));
    Importado = true;
    // The items are stamped with the server's clock, so the time does not depend on the
    // workstation's setting.
    DM.GerarItensDeclaracao(nota, DataHoraServidor());
    mostrar();
    PageControl->setCurrentIndex(2);
    GridItens->setFocus();
    // With a row selected, F2 can be pressed at once to associate a product with the first
    // imported item.
    if (GridItens->rowCount() > 0) GridItens->selectRow(0);
}

// ------------------------------------------------------------------- the panels' work

void TFormNFImportacao::AssociarProdutoItem(int linha) { m_itens->AssociarProdutoItem(linha); }
void TFormNFImportacao::IncluirItem() { m_itens->IncluirItem(); }
void TFormNFImportacao::SugerirTributacaoItem() { m_itens->SugerirTributacaoItem(); }
void TFormNFImportacao::IncluirParcela() { m_parcelas->Incluir(); }
void TFormNFImportacao::IncluirDespesa() { m_despesas->Incluir(); }

// ------------------------------------------------------------------- header rules

void TFormNFImportacao::sairFornecedor()
{
    QLineEdit *e = Cabecalho[QStringLiteral("nfparcod")];
    // The rules run only for a new invoice and a supplier that differs from the remembered one.
    // Choosing in the list and then leaving the edit can both lead here; since the accepted code
    // is remembered below, the second call finds no difference and returns.
    if (DM.Estado != TDMImportacao::TEstado::Insercao || e->text() == m_fornecedorAoEntrar) return;
    if (Cabecalho[QStringLiteral("nfopnfcod")]->text().toInt() <= 0) {
        e->clear();
        EditForDes->clear();
        EditForFan->clear();
        throw Excecao(QStringLiteral("Informe a operação desta nota fiscal."));
    }
    // Once there are items the supplier is fixed. The old code goes back into the edit and mostrar
    // fetches the names for the supplier in DM.NF, so code and names agree again before the
    // message appears.
    if (!DM.Itens.isEmpty()) {
        e->setText(m_fornecedorAoEntrar);
        mostrar();
        throw Excecao(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    }
    // From here the new supplier counts as accepted, and the purchase order typed for the previous
    // one is dropped.
    m_fornecedorAoEntrar = e->text();
    Cabecalho[QStringLiteral("nfpccod")]->clear();
    // A blank date can still contain its separators, so they are removed before testing for empty.
    // An exit date not yet filled in takes the issue date.
    if (Cabecalho[QStringLiteral("nfdtsai")]->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        Cabecalho[QStringLiteral("nfdtsai")]->setText(Cabecalho[QStringLiteral("nfdtemi")]->text());
    // VerificarNotaDuplicada looks at DM.NF, so the new supplier and dates must be copied there
    // before the call.
    lerCabecalho();
    TServicoNFImportacao::VerificarNotaDuplicada(DM.NF);
    // The instalments belonged to the previous supplier's payable, so they start again from none.
    DM.Parcelas.clear();
    mostrarParcelas();
}

// Checks one date when its edit is left. With an entry date of 10/03, a new invoice issued on
// 12/03 gives a warning. Issue 05/03 with no exit date fills the exit with 05/03, and an exit of
// 04/03 is then warned about as earlier than the issue. Unreadable dates are passed over here.
void TFormNFImportacao::sairDatas(QLineEdit *e)
{
    if (!editando()) return;
    const QDate emi = dataDoTextoFNI(Cabecalho[QStringLiteral("nfdtemi")]->text()), sai = dataDoTextoFNI(Cabecalho[QStringLiteral("nfdtsai")]->text());
    const QDateTime lanc = DM.NF.value(QStringLiteral("nfcadhorario")).toDateTime();
    QString aviso;
    if (e == Cabecalho[QStringLiteral("nfdtemi")] && emi.isValid()) {
        if (DM.Estado == TDMImportacao::TEstado::Insercao && lanc.isValid() && emi > lanc.date())
            aviso = QStringLiteral("A data de emissão não pode ser posterior à data atual.");
        else if (!sai.isValid()) Cabecalho[QStringLiteral("nfdtsai")]->setText(Cabecalho[QStringLiteral("nfdtemi")]->text());
    } else if (e == Cabecalho[QStringLiteral("nfdtsai")] && emi.isValid() && sai.isValid()) {
        if (sai < emi) aviso = QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
        else if (lanc.isValid() && sai > lanc.date()) aviso = QStringLiteral("A data de saída não pode ser posterior à data atual.");
    } else if (e == Cabecalho[QStringLiteral("nfcadhorario")]) {
        // The entry date has no other date of the invoice as its limit, so it is compared with the
        // workstation's current date, and only for a new invoice.
        const QDate l = dataDoTextoFNI(e->text());
        if (DM.Estado == TDMImportacao::TEstado::Insercao && l.isValid() && l > QDate::currentDate())
            aviso = QStringLiteral("A data de lançamento não pode ser posterior à data atual.");
    }
    if (aviso.isEmpty()) return;
    MostrarMensagem(aviso, tmAdvertencia);
    // The warning brings the user back to the field but keeps the typed text; this method changes
    // nothing in DM.
    e->setFocus();
}

// Undoes a change of freight type when the invoice already has a freight expense note and the
// company's parameter demands the check. The conditions held in memory are tested first, so the
// database is consulted only when the type really changed and there are expense notes.
void TFormNFImportacao::mudarTipoFrete(QRadioButton *marcado)
{
    const QString novo = marcado == rbFOB ? QStringLiteral("F") : QStringLiteral("C");
    // The value remembered when the focus entered wins; without one, for example while mostrar
    // sets the buttons, the value in DM.NF is used. If both are empty there is nothing to compare
    // and the change stands.
    const QString anterior = m_tipoFreteAoEntrar.isEmpty() ? TxtImp(DM.NF, QStringLiteral("nftipofrete")).trimmed() : m_tipoFreteAoEntrar;
    // the expense notes are typed with the invoice: the rule holds while it is being typed
    if (!editando() || DM.Despesas.isEmpty() || anterior.isEmpty() || novo == anterior) return;
    // Only "S" turns the rule on; a missing row or another value lets the change through.
    if (ValorTexto(SelecionarValor(QStringLiteral("select conf_critica_tfrete from conf where confempparcod=:0"), EmpresaAtual)).trimmed() !=
        QLatin1String("S"))
        return;
    // A note counts as freight when its operation is of type 'CF'. any_of stops at the first such
    // note, so there is at most one query per note.
    const bool despesaFrete = std::any_of(DM.Despesas.cbegin(), DM.Despesas.cend(), [](const TLinhaImp &d) {
        return ExisteRegistro(QStringLiteral("Select opnfcod from opnf where (opnftopnfcod = 'CF') and (opnfcod = :0)"),
                              IntImp(d, QStringLiteral("nfodopnfcod")));
    });
    if (!despesaFrete) return;
    MostrarMensagem(QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\""), tmInformacao);
    QRadioButton *volta = anterior == QLatin1String("F") ? rbFOB : rbCIF;
    // Checking the former button would emit toggled and enter this method again. The blockers
    // silence both buttons until the end of the method, when their signals are restored
    // automatically.
    const QSignalBlocker b1(rbCIF), b2(rbFOB);
    volta->setChecked(true);
}

// ------------------------------------------------------------------- keys and events

bool TFormNFImportacao::eventFilter(QObject *objeto, QEvent *evento)
{
    // leaving the expense panel clears it
    if (evento->type() == QEvent::FocusIn && objeto->isWidgetType() && static_cast<QWidget *>(objeto)->window() == this)
        m_despesas->FocoEm(static_cast<QWidget *>(objeto));
    // Remembers supplier and freight type as they are on entry; sairFornecedor and mudarTipoFrete
    // compare with them to detect a real change. value() is used for the lookup because, unlike
    // the index operator, it does not add an entry for a key that is absent.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == Cabecalho.value(QStringLiteral("nfparcod"))) m_fornecedorAoEntrar = Cabecalho[QStringLiteral("nfparcod")]->text();
        if (objeto == rbCIF || objeto == rbFOB) m_tipoFreteAoEntrar = rbFOB->isChecked() ? QStringLiteral("F") : QStringLiteral("C");
    }
    // the instalment, expense and item panels: the codes remembered on entry, the Enter keys that add a row
    if (m_parcelas->TratarEvento(objeto, evento) || m_despesas->TratarEvento(objeto, evento) || m_itens->TratarEvento(objeto, evento)) return true;
    // Reached only when no panel consumed the event. The panels are asked in turn and the first to
    // return true ends the handling, so the general Enter and letter rules do not also act on a
    // key that has already added a row.
    return TFormBase::eventFilter(objeto, evento);
}

// The key arrives by reference, and setting it to 0 marks it as used. Escape leads to Desistir,
// and F2 to the product association when there are items; other keys, and F2 on an empty grid, go
// on to the base window.
void TFormNFImportacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        ExecutarTratandoExcecao([this] { Desistir(); });
        return;
    }
    if (tecla == Qt::Key_F2 && GridItens->rowCount() > 0) {
        // With no current row currentRow() is -1, and the first item, row 0, is used instead.
        const int l = GridItens->currentRow() < 0 ? 0 : GridItens->currentRow();
        ExecutarTratandoExcecao([this, l] { AssociarProdutoItem(l); });
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
