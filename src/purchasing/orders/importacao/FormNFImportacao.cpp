#include "purchasing/orders/importacao/FormNFImportacao.h"

#include "purchasing/orders/importacao/NotaImportacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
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
#include "framework/input/CompCtrl.h"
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
#include "purchasing/entry/PrazoPedidoParcela.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <algorithm>
#include <QFileDialog>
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

const QString kRegistroModoFNI = QStringLiteral("nf_bbpro_Caption");
const QString kMascaraDataFNI = QStringLiteral("99/99/9999;_");

struct TCampoTelaFNI {
    const char *coluna, *rotulo, *nome;
};
const TCampoTelaFNI kValoresCabecalhoFNI[] = {
    {"nfvl", "Valor da Nota", "DBEditVl"},       {"nfvlpro", "Valor Produtos", "DBEditVlPro"}, {"nfbcicms", "BC. ICMS", "DBEditBCICMS"},
    {"nfvlicms", "Vl. ICMS", "DBEditVlICMS"},    {"nfvlfrete", "Frete", "DBEditFrete"},        {"nfvldesc", "Desconto", "DBEditDesc"},
    {"nfvlisento", "Isento", "DBEditIsento"},    {"nfvlipi", "IPI", "DBEditIPI"},              {"nfvloutrasdesp", "Outras Desp.", "DBEditOutrasDesp"},
    {"nfpesobruto", "Peso Bruto", "DBEditPesoBruto"}, {"nfpesoliq", "Peso Líquido", "DBEditPesoLiq"}, {"nfvol", "Quantidade", "DBEditVol"},
};
// the item panel's value edits (tab order), with the column each one fills
const TCampoTelaFNI kCamposItemFNI[] = {
    {"nfiqtde", "Qtde.", "EditQtde"},          {"nfiuvemult", "Mult.", "EditMult"},         {"nfivl", "Vl. Total", "EditValor"},
    {"nfivldespnrat", "Desp. Não Rateadas", "EditDespNRat"}, {"nfivloutrasdesp", "Outras Despesas", "EditOutrasDesp"},
    {"nfivlisento", "Vl. Isento", "EditVlIsento"}, {"nfivloutros", "Vl. Outros", "EditVlOutros"}, {"nficfopcod", "CFOP", "EditCFOP"},
    {"nficstcod", "CST", "EditCST"},          {"nfialiqicms", "Alíq.", "EditAliqICMS"},     {"nfibcicms", "Base de Cálc.", "EditBCICMS"},
    {"nfivlicms", "Valor ICMS", "EditVLICMS"}, {"nfifcpaliqicms", "Alíq. FCP", "EditAliqFCP"}, {"nfifcpvlqicms", "Valor FCP", "EditVlFCP"},
    {"nficstipicod", "CST IPI", "EditCSTIPI"}, {"nfialiqipi", "Alíq IPI", "EditAliqIPI"},   {"nfibcipi", "Base de Cálc. IPI", "EditBCIPI"},
    {"nfivlipi", "Valor IPI", "EditVLIPI"},    {"nficstpiscofinscod", "CST Pis/Cofins", "EditCSTPisCofins"},
    {"nfialiqpis", "Alíq PIS", "EditAliqPis"}, {"nfibcpis", "BC. PIS", "EditBCPis"},         {"nfivlpis", "Vl. PIS", "EditVlPis"},
    {"nfialiqcofins", "Alíq COFINS", "EditAliqCofins"}, {"nfibccofins", "BC. COFINS", "EditBCCofins"}, {"nfivlcofins", "Vl. COFINS", "EditVlCofins"},
    {"nfiimpaliqii", "Alíq II", "EditAliqII"}, {"nfiimpbcii", "Base de Cálc. II", "EditBCII"}, {"nfiimpvlii", "Valor II", "EditVlII"},
    {"nfiimpdecimportnum", "Número", "EditDInum"}, {"nfiimpdecimportdt", "Data Registro", "EditDIdtReg"},
    {"nfiimpcodexportador", "Cod. Export.", "EditDICodExport"}, {"nfiimpnumadicao", "Adição", "EditDIAdicao"},
    {"nfiimplocaldesembaraco", "Local", "EditDILocal"}, {"nfiimpdtdesembaraco", "Data", "EditDIDtDesemb"},
    {"nfiimpvlsiscomex", "Valor SISCOMEX", "EditDIVlSiscomex"},
};
// kept hidden: the Simples Nacional CSOSN and credit of the item
const TCampoTelaFNI kCamposOcultosFNI[] = {
    {"nficsosncod", "CSOSN", "EditCSOSN"}, {"nfialiqcredsn", "% Cred", "EditAliqCredSN"}, {"nfivlcredicmssn", "Valor Cred", "EditVlCredSN"},
};
const char *const kTextosItemFNI[] = {"nficstcod", "nficstipicod", "nficstpiscofinscod", "nfiimpdecimportnum", "nfiimpcodexportador", "nfiimplocaldesembaraco"};
const char *const kDatasItemFNI[] = {"nfiimpdecimportdt", "nfiimpdtdesembaraco"};
const char *const kInteirosItemFNI[] = {"nficfopcod", "nfiimpnumadicao", "nficsosncod"};
// every value edit of the item panel, shown and hidden
template <typename F> void paraCadaCampoItemFNI(F f)
{
    for (const TCampoTelaFNI &c : kCamposItemFNI) f(c);
    for (const TCampoTelaFNI &c : kCamposOcultosFNI) f(c);
}

const TCampoTelaFNI kColunasGradeFNI[] = {
    {"nfiprocod", "Código", ""}, {"nfiuvecod", "Embalagem", ""}, {"proref", "Ref.", ""}, {"prodes", "Descrição", ""}, {"nfiuvedes", "Emb.", ""},
    {"nfiqtde", "Qtde", ""}, {"nfiuvemult", "Mult", ""}, {"nfivl", "Total", ""}, {"nfivldesc", "Desc.", ""}, {"nficfopcod", "CFOP", ""},
    {"nficstcod", "CST ICMS", ""}, {"nfialiqicms", "Aliq ICMS", ""}, {"nfibcicms", "BC. ICMS", ""}, {"nfivlicms", "Vl. ICMS", ""},
    {"nfialiqicmsst", "Alíq ICMS ST", ""}, {"nfibcicmsst", "BC ICMS ST", ""}, {"nfivlicmsst", "Vl ICMS ST", ""}, {"nficstipicod", "CST IPI", ""},
    {"nfialiqipi", "Alíq IPI", ""}, {"nfibcipi", "BC. IPI", ""}, {"nfivlipi", "Vl IPI", ""}, {"nficstpiscofinscod", "CST Pis/Cofins", ""},
    {"nfialiqpis", "Alíq Pis", ""}, {"nfivlpis", "VL Pis", ""}, {"nfialiqcofins", "Alíq Cofins", ""}, {"nfivlcofins", "Vl Cofins", ""},
    {"nfivlisento", "Vl Isento", ""}, {"nfivloutros", "Vl Outros", ""}, {"nfivloutrasdesp", "Vl Outras Desp.", ""},
    {"nfivloutrasdespforn", "Vl Outras Desp. Forn.", ""}, {"", "Desp. Rat.", ""}, {"nfivldespnrat", "Vl Desp Não Rat.", ""},
    {"nfivlfrete", "Vl Frete", ""}, {"nfivlseguro", "Vl Seguro", ""},
};
const TCampoTelaFNI kTotaisFNI[] = {{"nfibcicms", "BC ICMS:", ""},   {"nfivlicms", "Valor ICMS:", ""}, {"nfivlfrete", "Frete:", ""},
                              {"nfivldesc", "Desconto:", ""}, {"nfivlisento", "Isento:", ""},   {"nfivl", "Valor Produtos:", ""},
                              {"nfivlipi", "IPI:", ""},       {"nfivldespnrat", "Despesas Não Rateadas", ""}};

QString fmtFNI(const Decimal &d) { return d.paraTextoBR(2, true); }
QString fmt0FNI(const Decimal &d) { return d.paraTextoBR(2, false); }
QString textoDataFNI(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
QDate dataDoTextoFNI(const QString &t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); }
bool ehValorFNI(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>() || v.typeId() == QMetaType::Double; }
QString textoGradeFNI(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return QString();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return fmtFNI(v.value<Decimal>());
    if (v.typeId() == QMetaType::QDate) return textoDataFNI(v);
    return v.toString();
}

QLineEdit *novoEditFNI(QWidget *pai, const QString &nome, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(leitura);
    return e;
}
QPushButton *novoBotaoFNI(QWidget *pai, const QString &nome, const QString &texto, const QString &dica = {})
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    return b;
}
QLineEdit *editDataFNI(QWidget *pai, const QString &nome)
{
    auto *e = novoEditFNI(pai, nome);
    e->setInputMask(kMascaraDataFNI);
    return e;
}
QTableWidget *novaGradeFNI(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

} // namespace

// ------------------------------------------------------------------- the item dialog

TFormNFImportacaoIncluiItem::TFormNFImportacaoIncluiItem(const TDMImportacao &dm, const TDeclaracao &declaracao, QWidget *pai)
    : TFormPropImportacaoIncluiItem(IntImp(dm.NF, QStringLiteral("nfparcod")), dm.empresa(), declaracao, pai), m_dm(dm)
{
    setObjectName(QStringLiteral("FormNFImportacaoIncluiItem"));
    setWindowFlag(Qt::Window);
}

int TFormNFImportacaoIncluiItem::posicaoItemExistente(int produto) const { return m_dm.PosicaoItemProduto(produto); }

void TFormNFImportacaoIncluiItem::carregarItemExistente(int posicao)
{
    const TLinhaImp &i = m_dm.Itens.at(posicao);
    EditCST->setText(TxtImp(i, QStringLiteral("nficstcod")).trimmed());
    const int cfop = IntImp(i, QStringLiteral("nficfopcod"));
    EditCFOP->setText(cfop > 0 ? QString::number(cfop) : QString());
    EditCSTIPI->setText(TxtImp(i, QStringLiteral("nficstipicod")).trimmed());
    EditCSTPisCofins->setText(TxtImp(i, QStringLiteral("nficstpiscofinscod")).trimmed());
    EditCodExport->setText(TxtImp(i, QStringLiteral("nfiimpcodexportador")));
    ComboUF->setCurrentIndex(int(UFsDesembaraco().indexOf(TxtImp(i, QStringLiteral("nfiimpufdesembaraco")).trimmed())));
    EditLocal->setText(TxtImp(i, QStringLiteral("nfiimplocaldesembaraco")));
    EditData->setText(textoDataFNI(i.value(QStringLiteral("nfiimpdtdesembaraco"))));
}

void TFormNFImportacaoIncluiItem::sugerirTributacao(int produto, int embalagem)
{
    // the newest live entry of the same operation kind, product, packaging and supplier
    const QVariantList r = SelecionarValor(QStringLiteral("select nficfopcod, nficstcod from nfi join nf on nfcod = nfinfcod join opnf on opnfcod = nfopnfcod "
                                                          "where nfsta <> 'EX' and opnfnat = 'E' and opnfcv = 'S' and opnfsta = :0 and opnftopnfcod = :1 "
                                                          "and nfiprocod = :2 and nfiuvecod = :3 and nfparcod = :4 and nfempparcod = :5 "
                                                          "order by nfdtemi desc limit 1"),
                                           {m_dm.OperacaoAtual.status, m_dm.OperacaoAtual.tipoOperacao, produto, embalagem, fornecedor(), empresa()})
                               .toList();
    if (ValorInteiro(r.value(0)) > 0) EditCFOP->setText(QString::number(ValorInteiro(r.value(0))));
    if (!ValorTexto(r.value(1)).trimmed().isEmpty()) EditCST->setText(ValorTexto(r.value(1)).trimmed());
}

// ------------------------------------------------------------------- the window

TFormNFImportacao::TFormNFImportacao(QWidget *pai)
    : TFormBase(pai), DM(EmpresaAtual, ParceiroUsuarioLogado), Servico(TServicoNFImportacao::Titulo, DM)
{
    setObjectName(QStringLiteral("FormNFImportacao"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrada de Importação"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TServicoNFImportacao::Titulo, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImportar", "&Importar XML", "Importa a declaração de importação"}, BotaoSair}));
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
    auto *notas = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Notas Fiscais"));
    montarCabecalho(notas);
    auto *despesas = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Despesas"));
    montarDespesas(despesas);
    auto *itens = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Itens"));
    montarItens(itens);
    auto *tot = new QGroupBox(QStringLiteral("Totais"), corpo());
    auto *gt = new QGridLayout(tot);
    int t = 0;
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
            lerCabecalho();
            if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0)
                throw Excecao(QStringLiteral("Informe a operação de nota fiscal antes de importar o arquivo XML."));
            if (DM.OperacaoAtual.status == QLatin1String("G"))
                throw Excecao(QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou \"Gerencial Contábil\"."));
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0)
                throw Excecao(QStringLiteral("Informe o Fornecedor da nota fiscal antes de importar o arquivo XML."));
            const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o arquivo a importar"), QString(), QStringLiteral("XML (*.XML *.xml)"));
            if (!arquivo.isEmpty()) ImportarArquivo(arquivo);
        });
    });

    m_modo = ModoBuscaDaLegenda(LerRegistroUsuario(kRegistroModoFNI));
    bbPro->setText(LegendaModoBusca(m_modo));
    // every key and focus change of the window passes through eventFilter: Enter moves on and
    // typed letters become capitals without accents (the base window), the three Enter keys
    // that add a row, and the codes remembered on entry
    definirKeyPreview(true);
    FormNFImportacao = this;

    // an import entry of this user left without a number
    NotaPendente = TServicoNFImportacao::NotaPendente(EmpresaAtual, ParceiroUsuarioLogado);
    if (NotaPendente > 0 &&
        MostrarMensagem(QStringLiteral("Você possui nota de importação pendente. Deseja continuar digitação?"), tmConfirmacao) != mrYes) {
        TServicoNFImportacao::ExcluirNotaPendente(NotaPendente, EmpresaAtual);
        NotaPendente = 0;
    }
    Carregar(NotaPendente);
    if (NotaPendente > 0) ExecutarTratandoExcecao([this] { Alterar(); });
}

TFormNFImportacao::~TFormNFImportacao()
{
    if (FormNFImportacao == this) FormNFImportacao = nullptr;
}

void TFormNFImportacao::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // an invoice being typed: save it first, discard it, or stay
    if (editando() && !PodeFecharComEdicao([this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    GravarRegistroUsuario(kRegistroModoFNI, LegendaModoBusca(m_modo));
    TFormBase::FormClose(sender, acao);
}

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

void TFormNFImportacao::montarCabecalho(QWidget *pagina)
{
    auto *vp = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    vp->addLayout(g);
    int l = 0;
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
    auto *pg = new QGroupBox(QStringLiteral("Condições de Pagamento"), pagina);
    vp->addWidget(pg);
    montarParcelas(pg);

    // lookups of the header
    auto *lop = VincularLookupCodigo(op, bbOpNF,
                                     QStringLiteral("select opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnfcod = :0 and opnfsit = 'A' "
                                                    "and opnfnat = 'E' and opnftopnfcod = 'IM'"),
                                     QStringLiteral("select opnfcod as \"Codigo\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where "
                                                    "opnfdes like :0 and opnfsit = 'A' and opnfnat = 'E' and opnftopnfcod = 'IM' order by 2"),
                                     {EditOpNFDes});
    Q_UNUSED(lop);
    connect(op, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { aplicarOperacao(); }); });
    auto *lforn = VincularLookupCodigo(forn, bbForn, QStringLiteral("select pardes, parfan from forn join par on forparcod= :0 and forparcod=parcod"),
                         QStringLiteral("select forparcod as \"Código\", pardes as \"Descrição\",parcnpjcpf as CNPJ,parfan as Fantasia from forn join par "
                                        "on cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                         {EditForDes, EditForFan});
    connect(forn, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairFornecedor(); }); });
    // a supplier chosen in the list goes through the same rules as a typed one
    connect(lforn, &TCriadorLookup::EscolhidoNaLista, this, [this] { ExecutarTratandoExcecao([this] { sairFornecedor(); }); });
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
    lcc->ParametrosAdicionais = {NivelMaximoCentroCusto};
    connect(sbaddfor, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formforn")); }); });
    for (const char *col : {"nfvlpro", "nfbcicms", "nfvlicms", "nfvlfrete", "nfvldesc", "nfvlisento", "nfvlipi", "nfvloutrasdesp"})
        connect(Cabecalho[QString::fromLatin1(col)], &QLineEdit::editingFinished, this, [this] { recalcularTotalNota(); });
    for (const char *col : {"nfdtemi", "nfdtsai", "nfcadhorario"}) {
        QLineEdit *e = Cabecalho[QString::fromLatin1(col)];
        connect(e, &QLineEdit::editingFinished, this, [this, e] { sairDatas(e); });
    }
}

void TFormNFImportacao::montarParcelas(QWidget *pai)
{
    auto *v = new QVBoxLayout(pai);
    auto *h = new QHBoxLayout;
    Edit1 = novoEditFNI(pai, QStringLiteral("Edit1"));
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    EditTCCod = novoEditFNI(pai, QStringLiteral("EditTCCod"));
    auto *bbTC = novoBotaoFNI(pai, QStringLiteral("bbTC"), QStringLiteral("..."), QStringLiteral("Listagem de Tipos de Cobrança"));
    EditTCDes = novoEditFNI(pai, QStringLiteral("EditTCDes"), true);
    Edit2 = novoEditFNI(pai, QStringLiteral("Edit2"));
    MkVenc = editDataFNI(pai, QStringLiteral("MkVenc"));
    for (const auto &[r, w] : {std::pair<const char *, QWidget *>{"Parcela", Edit1}, {"Tipo de Cobrança", EditTCCod}, {"", bbTC}, {"", EditTCDes},
                               {"Valor", Edit2}, {"Vencimento", MkVenc}}) {
        if (*r) h->addWidget(new QLabel(QString::fromUtf8(r), pai));
        h->addWidget(w);
    }
    v->addLayout(h);
    GridParcelas = novaGradeFNI(pai, QStringLiteral("DBGridParcelas"),
                             {QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Vencimento")});
    GridParcelas->setMaximumHeight(140);
    v->addWidget(GridParcelas);
    LabelTotalParcelas = new QLabel(QStringLiteral("Total Parcelas: 0,00"), pai);
    LabelTotalParcelas->setObjectName(QStringLiteral("LabelTotalParcelas"));
    LabelDiferenca = new QLabel(QStringLiteral("Diferença Valor Total: 0,00"), pai);
    LabelDiferenca->setObjectName(QStringLiteral("LabelDiferenca"));
    auto *t = new QHBoxLayout;
    t->addWidget(LabelTotalParcelas);
    t->addWidget(LabelDiferenca);
    v->addLayout(t);
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCDes});
    connect(GridParcelas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (l < 0 || l >= DM.Parcelas.size() || !editando()) return;
        m_parcelaAoEntrar.clear();
        Edit1->setText(QString::number(IntImp(DM.Parcelas[l], QStringLiteral("cprpgcod"))));
        ExecutarTratandoExcecao([this] { sairParcela(); });
    });
}

void TFormNFImportacao::montarDespesas(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    v->addLayout(g);
    EditOPNFCod2 = novoEditFNI(pagina, QStringLiteral("EditOPNFCod2"));
    auto *bbOpNF2 = novoBotaoFNI(pagina, QStringLiteral("bbOpNF2"), QStringLiteral("..."));
    EditOpNFDes2 = novoEditFNI(pagina, QStringLiteral("EditOpNFDes2"), true);
    EditForCod2 = novoEditFNI(pagina, QStringLiteral("EditForCod2"));
    auto *bbForn2 = novoBotaoFNI(pagina, QStringLiteral("bbForn2"), QStringLiteral("..."));
    EditForDes2 = novoEditFNI(pagina, QStringLiteral("EditForDes2"), true);
    Edit5 = novoEditFNI(pagina, QStringLiteral("Edit5"));
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit5));
    Edit6 = novoEditFNI(pagina, QStringLiteral("Edit6"));
    MKDEmi = editDataFNI(pagina, QStringLiteral("MKDEmi"));
    MKDSaid = editDataFNI(pagina, QStringLiteral("MKDSaid"));
    MKVencDesp = editDataFNI(pagina, QStringLiteral("MKVencDesp"));
    Edit7 = novoEditFNI(pagina, QStringLiteral("Edit7"));
    Edit8 = novoEditFNI(pagina, QStringLiteral("Edit8"));
    Edit9 = novoEditFNI(pagina, QStringLiteral("Edit9"));
    EditTCODCod = novoEditFNI(pagina, QStringLiteral("EditTCODCod"));
    auto *bbTCOD = novoBotaoFNI(pagina, QStringLiteral("bbTCOD"), QStringLiteral("..."));
    EditTCODDes = novoEditFNI(pagina, QStringLiteral("EditTCODDes"), true);
    EditNFODObs = novoEditFNI(pagina, QStringLiteral("EditNFODObs"));
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Operação"), pagina), l, 0);
    g->addWidget(EditOPNFCod2, l, 1);
    g->addWidget(bbOpNF2, l, 2);
    g->addWidget(EditOpNFDes2, l++, 3, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), pagina), l, 0);
    g->addWidget(EditForCod2, l, 1);
    g->addWidget(bbForn2, l, 2);
    g->addWidget(EditForDes2, l++, 3, 1, 5);
    int c = 0;
    for (const auto &[r, w] : {std::pair<const char *, QWidget *>{"Nota Fiscal", Edit5}, {"Serie", Edit6}, {"Dt. Emissão", MKDEmi}, {"Dt. Saída", MKDSaid},
                               {"B. Cálc. ICMS", Edit7}, {"Valor ICMS", Edit8}, {"Valor Total", Edit9}, {"Vencimento", MKVencDesp}}) {
        g->addWidget(new QLabel(QString::fromUtf8(r), pagina), l, c);
        g->addWidget(w, l, c + 1);
        c += 2;
        if (c >= 8) {
            c = 0;
            ++l;
        }
    }
    g->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), pagina), l, 0);
    g->addWidget(EditTCODCod, l, 1);
    g->addWidget(bbTCOD, l, 2);
    g->addWidget(EditTCODDes, l++, 3, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Observação"), pagina), l, 0);
    g->addWidget(EditNFODObs, l++, 1, 1, 7);
    GridDespesas = novaGradeFNI(pagina, QStringLiteral("DBGridDespesas"),
                             {QStringLiteral("Operação"), QStringLiteral("Fornecedor"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Dt. Emissão"),
                              QStringLiteral("Dt. Saída"), QStringLiteral("Bs. Cálc. ICMS"), QStringLiteral("Valor ICMS"), QStringLiteral("Cobr."),
                              QStringLiteral("Descrição"), QStringLiteral("Valor Total"), QStringLiteral("Vencimento"), QStringLiteral("Observação")});
    v->addWidget(GridDespesas, 1);
    LabelTotalDespesas = new QLabel(QStringLiteral("Total Despesas: 0,00"), pagina);
    LabelTotalDespesas->setObjectName(QStringLiteral("LabelTotalDespesas"));
    v->addWidget(LabelTotalDespesas);
    VincularLookupCodigo(EditOPNFCod2, bbOpNF2,
                         QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0 and opnfsit <> 'I' and opnftopnfcod in ('SE','CT','ST')"),
                         QStringLiteral("select opnfcod as \"Código\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnfsit <> 'I' "
                                        "and opnftopnfcod in ('SE','CT','ST') and opnfdes like :0 order by 2"),
                         {EditOpNFDes2});
    VincularLookupCodigo(EditForCod2, bbForn2, QStringLiteral("select pardes,parfan from forn join par on forparcod= :0 and forparcod=parcod"),
                         QStringLiteral("select forparcod, pardes as \"Descrição\",parcnpjcpf as CNPJ,parfan as Fantasia from forn join par on "
                                        "cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                         {EditForDes2});
    VincularLookupCodigo(EditTCODCod, bbTCOD, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCODDes});
    TCompCtrl::Create(Edit6)->MaiusculasSemAcento();
    m_painelDespesa = {EditOPNFCod2, bbOpNF2, EditOpNFDes2, EditForCod2, bbForn2, EditForDes2, Edit5, Edit6, MKDEmi, MKDSaid, MKVencDesp,
                       Edit7, Edit8, Edit9, EditTCODCod, bbTCOD, EditTCODDes, EditNFODObs};
    for (QLineEdit *e : {Edit5, Edit6, MKDEmi, MKDSaid, Edit7, Edit8, Edit9})
        connect(e, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairDespesa(); }); });
    connect(GridDespesas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (l < 0 || l >= DM.Despesas.size() || !editando()) return;
        const TLinhaImp &d = DM.Despesas[l];
        EditOPNFCod2->setText(QString::number(IntImp(d, QStringLiteral("nfodopnfcod"))));
        EditForCod2->setText(QString::number(IntImp(d, QStringLiteral("nfodforparcod"))));
        Edit5->setText(QString::number(IntImp(d, QStringLiteral("nfodnum"))));
        Edit6->setText(TxtImp(d, QStringLiteral("nfodserie")).trimmed());
        ExecutarTratandoExcecao([this] { sairDespesa(); });
    });
}

void TFormNFImportacao::montarItens(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *painel = new QGroupBox(pagina);
    painel->setObjectName(QStringLiteral("PanelItem"));
    v->addWidget(painel);
    auto *g = new QGridLayout(painel);
    bbPro = novoBotaoFNI(painel, QStringLiteral("bbPro"), QStringLiteral("Pro."), QStringLiteral("Listagem de Produtos"));
    bbseta = novoBotaoFNI(painel, QStringLiteral("bbseta"), QStringLiteral(">"));
    auto *pro = novoEditFNI(painel, QStringLiteral("Edit10"));
    Item[QStringLiteral("nfiprocod")] = pro;
    EditProDes = novoEditFNI(painel, QStringLiteral("EditProDes"), true);
    Item[QStringLiteral("nfiuvedes")] = novoEditFNI(painel, QStringLiteral("EditUveDes"), true);
    Item[QStringLiteral("nfiuveun")] = novoEditFNI(painel, QStringLiteral("EditUN"), true);
    EditUveCod = novoEditFNI(painel, QStringLiteral("EditUveCod"));
    EditProRef = novoEditFNI(painel, QStringLiteral("EditProRef"));
    EditUveCod->hide();
    EditProRef->hide();
    for (const TCampoTelaFNI &c : kCamposOcultosFNI) {
        auto *e = novoEditFNI(painel, QString::fromLatin1(c.nome));
        e->setAccessibleName(QString::fromUtf8(c.rotulo));
        e->hide();
        Item[QString::fromLatin1(c.coluna)] = e;
    }
    sbaddpro = novoBotaoFNI(painel, QStringLiteral("sbaddpro"), QStringLiteral("+"), QStringLiteral("Cadastro de Produtos"));
    auto *h = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{bbPro, bbseta, pro, sbaddpro, EditProDes, Item[QStringLiteral("nfiuvedes")], Item[QStringLiteral("nfiuveun")]})
        h->addWidget(w);
    connect(sbaddpro, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formpro")); }); });
    // in mode "Pro." the code takes digits only
    InstalarRotinaTecla(pro, [this](QChar &c) {
        if (m_modo == ModoBuscaProduto::Produto) FiltrarTeclaNumerica(c);
    });
    g->addWidget(new QLabel(QStringLiteral("Produto"), painel), 0, 0);
    g->addLayout(h, 0, 1, 1, 11);
    int k = 0;
    for (const TCampoTelaFNI &c : kCamposItemFNI) {
        auto *e = novoEditFNI(painel, QString::fromLatin1(c.nome));
        Item[QString::fromLatin1(c.coluna)] = e;
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painel), 1 + k / 6, (k % 6) * 2);
        g->addWidget(e, 1 + k / 6, (k % 6) * 2 + 1);
        ++k;
        if (QLatin1String(c.coluna) == QLatin1String("nfiimpcodexportador")) {
            cbDIUF = new QComboBox(painel);
            cbDIUF->setObjectName(QStringLiteral("cbDIUF"));
            cbDIUF->addItems(UFsDesembaraco());
            cbDIUF->setCurrentIndex(-1);
            g->addWidget(new QLabel(QStringLiteral("UF"), painel), 1 + k / 6, (k % 6) * 2);
            g->addWidget(cbDIUF, 1 + k / 6, (k % 6) * 2 + 1);
            ++k;
        }
    }
    Item[QStringLiteral("nfiimpdecimportnum")]->setMaxLength(12);
    Item[QStringLiteral("nfiimpdecimportnum")]->setToolTip(QStringLiteral("Número da declaração de importação"));
    Item[QStringLiteral("nficfopcod")]->setMaxLength(4);
    for (const char *c : {"nficstcod", "nficstipicod", "nficstpiscofinscod"}) Item[QString::fromLatin1(c)]->setMaxLength(3);
    for (const char *c : kDatasItemFNI) Item[QString::fromLatin1(c)]->setInputMask(kMascaraDataFNI);
    QStringList titulos;
    for (const TCampoTelaFNI &c : kColunasGradeFNI) titulos << QString::fromUtf8(c.rotulo);
    GridItens = novaGradeFNI(pagina, QStringLiteral("DBGrid2"), titulos);
    v->addWidget(GridItens, 1);
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { AssociarProdutoItem(l); }); });
    connect(bbseta, &QPushButton::clicked, this, [this] {
        m_modo = ProximoModoBusca(m_modo);
        bbPro->setText(LegendaModoBusca(m_modo));
    });
    connect(bbPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!editando()) return;
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) throw Excecao(QStringLiteral("Selecione o Fornecedor"));
            const TListaProdutos l = SqlListaProdutosFornecedor(IntImp(DM.NF, QStringLiteral("nfparcod")), EmpresaAtual);
            if (PesquisarCodigoSemFonte({Item[QStringLiteral("nfiprocod")], EditUveCod}, {}, l.sql, true, true, true, l.parametros)) {
                m_produtoAoEntrar.clear();
                const ModoBuscaProduto modo = m_modo;
                m_modo = ModoBuscaProduto::Produto;
                sairProduto();
                m_modo = modo;
            }
        });
    });
    vincularLookupsFiscaisItem(painel);
    for (const char *c : {"nfialiqicms", "nfibcicms", "nfialiqpis", "nfibcpis", "nfialiqcofins", "nfibccofins", "nfiimpaliqii", "nfiimpbcii", "nfibcipi",
                          "nfialiqcredsn"}) {
        QLineEdit *e = Item[QString::fromLatin1(c)];
        connect(e, &QLineEdit::editingFinished, this, [this, e] { recalcularImposto(e); });
    }
    connect(Item[QStringLiteral("nfivl")], &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SugerirTributacaoItem(); }); });
}

void TFormNFImportacao::vincularLookupsFiscaisItem(QWidget *painel)
{
    // each code edit with its list button and its description, side by side in the edit's cell
    // (the CSOSN's stay hidden with it)
    const auto ligar = [this, painel](const char *coluna, const char *botao, const char *descricao) {
        QLineEdit *e = Item[QString::fromLatin1(coluna)];
        auto *b = novoBotaoFNI(painel, QString::fromLatin1(botao), QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        auto *d = novoEditFNI(painel, QString::fromLatin1(descricao), true);
        d->setFocusPolicy(Qt::NoFocus);
        m_descricoesFiscaisItem << d;
        auto *grade = qobject_cast<QGridLayout *>(painel->layout());
        int linha = -1, coluna_ = -1, l2 = 0, c2 = 0;
        if (grade && grade->indexOf(e) >= 0) {
            grade->getItemPosition(grade->indexOf(e), &linha, &coluna_, &l2, &c2);
            grade->removeWidget(e);
            auto *h = new QHBoxLayout;
            h->setSpacing(2);
            h->addWidget(e);
            h->addWidget(b);
            h->addWidget(d, 1);
            grade->addLayout(h, linha, coluna_);
        } else {
            b->hide();
            d->hide();
        }
        return std::pair{e, b};
    };
    const auto [cfop, bbCFOP] = ligar("nficfopcod", "bbCFOP", "EditCFOPDes");
    const auto [cst, bbCST] = ligar("nficstcod", "bbCST", "EditCSTDes");
    const auto [ipi, bbCSTIPI] = ligar("nficstipicod", "bbCSTIPI", "EditCSTIPIDes");
    const auto [pis, bbCSTPisCofins] = ligar("nficstpiscofinscod", "bbCSTPisCofins", "EditCSTPisCofinsDes");
    const auto [csosn, bbCSOSN] = ligar("nficsosncod", "bbCSOSN", "EditCSOSNDes");

    // CFOP: entry codes of the origin the states of the current supplier and of the company
    // give, worked out again every time the describe or the list runs. The list button (and a
    // blank) first asks for the supplier.
    m_lookupCFOP = TCriadorLookup::Create(cfop, {m_descricoesFiscaisItem[0]}, nullptr, [this](QWidget *, int tipo, QString &sql) {
        if (m_lookupCFOP) m_lookupCFOP->ParametrosAdicionais = {OrigemCFOP()};
        if (tipo == slDescricao)
            sql = QStringLiteral("select cast(cfopdes as varchar(200)) from cfop where cfopcod = :0 and cfopnat='E' and cfoporig = :1");
        else if (tipo == slLista)
            sql = QStringLiteral("select cfopcod as Código,cast(cfopdes as varchar(200)) as Descrição from cfop where "
                                 "cast(cfopcod as varchar(254)) like :0 and cfopnat='E' and cfoporig = :1 order by cfopcod");
    });
    m_lookupCFOP->Botao = bbCFOP;
    m_lookupCFOP->SomenteNumeros = false;   // the edit's own keys (Tab, Ctrl+A) as in the other tax codes
    connect(bbCFOP, &QPushButton::clicked, this, [this, cfop = cfop, bbCFOP = bbCFOP] {
        ExecutarTratandoExcecao([&] {
            if (!editando()) return;
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) {
                cfop->clear();
                m_descricoesFiscaisItem[0]->clear();
                MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
                cfop->setFocus();
                return;
            }
            m_lookupCFOP->Pesquisar(bbCFOP);
        });
    });
    auto *lcst = VincularLookupCodigo(cst, bbCST, QStringLiteral("select csttributacao from cst where cstcod=:0"),
                                      QStringLiteral("select cstcod as CST,csttributacao AS DESCRICAO,cstorigem AS ORIGEM from cst "
                                                     "where cast(cstorigem as varchar(254)) like :0 order by csttributacao"),
                                      {m_descricoesFiscaisItem[1]});
    auto *lipi = VincularLookupCodigo(ipi, bbCSTIPI, kSqlDescricaoCstIpiImp, kSqlListaCstIpiImp, {m_descricoesFiscaisItem[2]});
    auto *lpis = VincularLookupCodigo(pis, bbCSTPisCofins, kSqlDescricaoCstPisCofinsImp, kSqlListaCstPisCofinsImp, {m_descricoesFiscaisItem[3]});
    lpis->ParametrosAdicionais = {EmpresaAtual};
    auto *lcsosn = VincularLookupCodigo(csosn, bbCSOSN, QStringLiteral("select cast(csosndes as varchar(254)) as Descricao from csosn where csosncod=:0"),
                                        QStringLiteral("select csosncod as Código, cast(csosndes as varchar(254)) as Descrição from csosn "
                                                       "where cast(csosndes as varchar(254)) like :0 order by csosndes"),
                                        {m_descricoesFiscaisItem[4]});
    for (TCriadorLookup *l : {lcst, lipi, lpis, lcsosn}) l->SomenteNumeros = false;
}

Decimal TFormNFImportacao::num(QLineEdit *e) const { return TextoParaValor(e->text()); }

QString TFormNFImportacao::OrigemCFOP() const
{
    const QString uf = QStringLiteral("select munufsigla from mun join par on parcod=:0 and parmuncod=muncod");
    return OrigemCFOPProposta(ValorTexto(SelecionarValor(uf, IntImp(DM.NF, QStringLiteral("nfparcod")))), ValorTexto(SelecionarValor(uf, EmpresaAtual)));
}

// ------------------------------------------------------------------- display

void TFormNFImportacao::definirEstado()
{
    const bool ed = editando();
    const bool carregada = DM.nfcod() > 0;
    tbNovo->setEnabled(!ed && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!ed && carregada && permiteAcao(TDireito::Alterar));
    tbExcluir->setEnabled(!ed && carregada && permiteAcao(TDireito::Excluir));
    tbGravar->setEnabled(ed);
    tbBuscar->setEnabled(!ed);
    tbImportar->setEnabled(DM.Estado == TDMImportacao::TEstado::Insercao && DM.Itens.isEmpty());
    // while typing: the input edits white, the descriptions and the purchase order in the
    // information colour; otherwise all of them disabled in the button face
    const bool parcelas = ed && DM.OperacaoAtual.geraContas;
    const QList<QWidget *> controlesParcela{Edit1, EditTCCod, EditTCDes, Edit2, MkVenc, findChild<QPushButton *>(QStringLiteral("bbTC"))};
    QList<QWidget *> entradas, descricoes;
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (controlesParcela.contains(e)) continue;
        if (e->isReadOnly() || e == Cabecalho.value(QStringLiteral("nfpccod"))) descricoes << e;
        else entradas << e;
    }
    HabilitarControlesCor(entradas, ed, Qt::white);
    HabilitarControlesCor(descricoes, ed, CorInfoBk);
    HabilitarControlesCor({Edit1, EditTCCod, Edit2, MkVenc}, parcelas, Qt::white);
    HabilitarControlesCor({EditTCDes}, parcelas, CorInfoBk);
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != sbaddpro && b->objectName() != QLatin1String("sbaddfor")) b->setEnabled(ed && (b != controlesParcela.last() || parcelas));
    bbPed->setEnabled(false);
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
    rbCIF->setEnabled(ed && DM.OperacaoAtual.flagPedido);
    rbFOB->setEnabled(ed && DM.OperacaoAtual.flagPedido);
    Mnfobs->setEnabled(ed);
    QPalette obs = Mnfobs->palette();
    obs.setColor(QPalette::Base, ed ? QColor(Qt::white) : obs.color(QPalette::Button));
    Mnfobs->setPalette(obs);
}

void TFormNFImportacao::mostrar()
{
    const TLinhaImp &nf = DM.NF;
    for (auto i = Cabecalho.cbegin(); i != Cabecalho.cend(); ++i) {
        const QVariant v = nf.value(i.key());
        if (i.key() == QLatin1String("nfdtemi") || i.key() == QLatin1String("nfdtsai") || i.key() == QLatin1String("nfcadhorario"))
            i.value()->setText(textoDataFNI(v));
        else if (std::any_of(std::begin(kValoresCabecalhoFNI), std::end(kValoresCabecalhoFNI), [&](const TCampoTelaFNI &c) { return i.key() == QLatin1String(c.coluna); }))
            i.value()->setText(nf.isEmpty() ? QString() : fmt0FNI(ValorDecimal(v)));
        else
            i.value()->setText(ValorInteiro(v) > 0 || v.typeId() == QMetaType::QString ? v.toString() : QString());
    }
    m_fornecedorAoEntrar = Cabecalho[QStringLiteral("nfparcod")]->text();
    m_tipoFreteAoEntrar.clear();
    EditNFNum->setText(IntImp(nf, QStringLiteral("nfnum")) > 0 ? QString::number(IntImp(nf, QStringLiteral("nfnum"))) : QString());
    EditNFSerie->setText(IntImp(nf, QStringLiteral("nfnum")) > 0 ? TxtImp(nf, QStringLiteral("nfserie")) : QString());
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

void TFormNFImportacao::mostrarItens()
{
    GridItens->setRowCount(int(DM.Itens.size()));
    for (int l = 0; l < DM.Itens.size(); ++l)
        for (int c = 0; c < int(std::size(kColunasGradeFNI)); ++c)
            GridItens->setItem(l, c, new QTableWidgetItem(*kColunasGradeFNI[c].coluna ? textoGradeFNI(DM.Itens[l].value(QString::fromLatin1(kColunasGradeFNI[c].coluna)))
                                                                                      : QString()));
    for (const TCampoTelaFNI &t : kTotaisFNI) Totais[QString::fromLatin1(t.coluna)]->setText(fmtFNI(DM.SomaItens(t.coluna)));
    tbImportar->setEnabled(DM.Estado == TDMImportacao::TEstado::Insercao && DM.Itens.isEmpty());
}

void TFormNFImportacao::mostrarParcelas()
{
    GridParcelas->setRowCount(int(DM.Parcelas.size()));
    for (int l = 0; l < DM.Parcelas.size(); ++l) {
        const TLinhaImp &p = DM.Parcelas[l];
        const QStringList v{QString::number(IntImp(p, QStringLiteral("cprpgcod"))), QString::number(IntImp(p, QStringLiteral("cprpgtccod"))),
                            TxtImp(p, QStringLiteral("tcdes")), fmtFNI(DecImp(p, QStringLiteral("cprpgv"))), textoDataFNI(p.value(QStringLiteral("cprpgdvenc")))};
        for (int c = 0; c < v.size(); ++c) GridParcelas->setItem(l, c, new QTableWidgetItem(v[c]));
    }
    LabelTotalParcelas->setText(QStringLiteral("Total Parcelas: ") + fmtFNI(DM.SomaParcelas()));
    LabelDiferenca->setText(QStringLiteral("Diferença Valor Total: ") + fmtFNI(DM.cab("nfvl") - DM.SomaParcelas()));
}

void TFormNFImportacao::mostrarDespesas()
{
    GridDespesas->setRowCount(int(DM.Despesas.size()));
    for (int l = 0; l < DM.Despesas.size(); ++l) {
        const TLinhaImp &d = DM.Despesas[l];
        const QStringList v{textoGradeFNI(d.value(QStringLiteral("nfodopnfcod"))), textoGradeFNI(d.value(QStringLiteral("nfodforparcod"))),
                            textoGradeFNI(d.value(QStringLiteral("nfodnum"))), TxtImp(d, QStringLiteral("nfodserie")),
                            textoDataFNI(d.value(QStringLiteral("nfoddemi"))), textoDataFNI(d.value(QStringLiteral("nfoddsai"))),
                            fmtFNI(DecImp(d, QStringLiteral("nfodbcicms"))), fmtFNI(DecImp(d, QStringLiteral("nfodvicms"))),
                            textoGradeFNI(d.value(QStringLiteral("nfodtccod"))),
                            ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), IntImp(d, QStringLiteral("nfodtccod")))),
                            fmtFNI(DecImp(d, QStringLiteral("nfodvc"))), textoDataFNI(d.value(QStringLiteral("nfoddvenc"))), TxtImp(d, QStringLiteral("nfodobs"))};
        for (int c = 0; c < v.size(); ++c) GridDespesas->setItem(l, c, new QTableWidgetItem(v[c]));
    }
    LabelTotalDespesas->setText(QStringLiteral("Total Despesas: ") + fmtFNI(DM.SomaDespesas()));
}

void TFormNFImportacao::lerCabecalho()
{
    if (!editando()) return;
    TLinhaImp &nf = DM.NF;
    for (auto i = Cabecalho.cbegin(); i != Cabecalho.cend(); ++i) {
        const QString &c = i.key();
        const QString t = i.value()->text();
        if (c == QLatin1String("nfdtemi") || c == QLatin1String("nfdtsai")) nf.insert(c, dataDoTextoFNI(t));
        else if (c == QLatin1String("nfcadhorario")) {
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
    if (IntImp(nf, QStringLiteral("nfopnfcod")) != DM.OperacaoAtual.codigo) DM.CarregarOperacao();
}

void TFormNFImportacao::Carregar(int nfcod)
{
    DM.Abrir(nfcod);
    mostrar();
    carregarContaCentroCusto();
    limparPainelItem();
}

void TFormNFImportacao::carregarContaCentroCusto()
{
    const QVariantList r = SelecionarValor(QStringLiteral("select distinct cpr_conta_id, conta_descricao, cpr_cc_id, cc_descricao from cpr "
                                                          "left join conta on conta_id = cpr_conta_id left join centro_custo on cc_id = cpr_cc_id "
                                                          "where cprnfcod = :0 limit 1"),
                                           DM.nfcod())
                               .toList();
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
    lerCabecalho();
    DM.CarregarOperacao();
    if (DM.OperacaoAtual.codigo > 0 && editando()) {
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
    definirEstado();
}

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
    Servico.Novo();
    UltimaDeclaracao = TDeclaracao();
    Importado = false;
    for (QLineEdit *e : {EditContaCod, EditContaDes, EditCentroCustoCod, EditCentroCustoDes}) e->clear();
    mostrar();
    limparPainelItem();
    PageControl->setCurrentIndex(0);
    Cabecalho[QStringLiteral("nfopnfcod")]->setFocus();
}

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

bool TFormNFImportacao::Gravar()
{
    if (!exigirDireito(DM.Estado == TDMImportacao::TEstado::Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (!editando()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esta nota fiscal?"), tmConfirmacao) != mrYes) return false;
    try {
        validarCodigoComFoco();
        lerCabecalho();
        if (EditCentroCustoCod->text().toInt() <= 0) throw ErroCampoImportacao(QStringLiteral("Informe o Centro de Custo."), QString());
        if (EditContaCod->text().toInt() <= 0) throw ErroCampoImportacao(QStringLiteral("Informe a Conta Gerencial."), QString());
        TServicoNFImportacao::VerificarNotaDuplicada(DM.NF);
        const QString pergunta = TServicoNFImportacao::PerguntaDataSaida(DM.NF.value(QStringLiteral("nfdtemi")).toDate(),
                                                                         DM.NF.value(QStringLiteral("nfdtsai")).toDate());
        if (!pergunta.isEmpty() && MostrarMensagem(pergunta, tmConfirmacao) != mrYes) throw Excecao(QStringLiteral("Operação abortada."));
        Servico.Gravar(EditContaCod->text().toInt(), EditCentroCustoCod->text().toInt());
        Importado = false;
        mostrar();
        carregarContaCentroCusto();
        return true;
    } catch (const ErroCampoImportacao &e) {
        PageControl->setCurrentIndex(0);
        if (QLineEdit *c = Cabecalho.value(e.coluna())) c->setFocus();
        else if (e.mensagem().contains(QLatin1String("Centro de Custo"))) EditCentroCustoCod->setFocus();
        else if (e.mensagem().contains(QLatin1String("Conta Gerencial"))) EditContaCod->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Excecao &e) {
        PageControl->setCurrentIndex(0);
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return false;
}

void TFormNFImportacao::validarCodigoComFoco()
{
    // a code typed and not left yet (the toolbar takes no focus) must name a record
    auto *e = qobject_cast<QLineEdit *>(focusWidget());
    const auto *l = e ? e->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!l || e->text().trimmed().isEmpty()) return;
    const QString sql = SQLDoProvedor(l->ProvedorSQL, e, slDescricao);
    if (sql.isEmpty()) return;
    bool numero = false;
    const int codigo = e->text().trimmed().toInt(&numero);
    QVariantList args{numero ? QVariant(codigo) : QVariant(e->text().trimmed())};
    args += l->ParametrosAdicionais;
    if (ExisteRegistro(sql, args)) return;
    throw ErroCampoImportacao(MensagemCodigoInexistente(e->accessibleName().isEmpty() ? e->objectName() : e->accessibleName()), Cabecalho.key(e));
}

bool TFormNFImportacao::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (DM.nfcod() <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmExclusao) != mrYes) return false;
    try {
        const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod =:0 "), DM.nfcod())).trimmed();
        if (sta == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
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

void TFormNFImportacao::Buscar()
{
    TDataSet escolhida(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&escolhida);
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
    lerCabecalho();
    const QString nome = QFileInfo(arquivo).fileName();
    TServicoNFImportacao::VerificarArquivoXML(nome);
    // a new model for this file; nothing enters the invoice unless the whole file reads
    TNotaFiscal nota;
    nota.CarregarArquivo(arquivo);
    DM.NF.insert(QStringLiteral("nfarquivoxml"), nome.left(100));
    Importado = true;
    DM.GerarItensDeclaracao(nota, DataHoraServidor());
    mostrar();
    PageControl->setCurrentIndex(2);
    GridItens->setFocus();
    if (GridItens->rowCount() > 0) GridItens->selectRow(0);
}

// ------------------------------------------------------------------- items

void TFormNFImportacao::AssociarProdutoItem(int linha)
{
    if (!editando() || linha < 0 || linha >= DM.Itens.size()) return;
    lerCabecalho();
    const TLinhaImp &i = DM.Itens[linha];
    if (IntImp(i, QStringLiteral("nfiprocod")) > 0) {
        // a typed item: back to the panel
        Item[QStringLiteral("nfiprocod")]->setText(QString::number(IntImp(i, QStringLiteral("nfiprocod"))));
        EditUveCod->setText(QString::number(IntImp(i, QStringLiteral("nfiuvecod"))));
        m_produtoAoEntrar.clear();
        sairProduto();
        Item[QStringLiteral("nfiprocod")]->setFocus();
        return;
    }
    if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) throw Excecao(QStringLiteral("Selecione o Fornecedor"));
    TFormNFImportacaoIncluiItem d(DM, UltimaDeclaracao, this);
    d.exec();
    if (!d.Confirmado) return;
    const int alvo = d.ItemExistente >= 0 ? d.ItemExistente : linha;
    TLinhaImp fiscal{{QStringLiteral("nficstcod"), d.EditCST->text().trimmed()},
                     {QStringLiteral("nficfopcod"), d.EditCFOP->text().toInt()},
                     {QStringLiteral("nficstipicod"), d.EditCSTIPI->text().trimmed()},
                     {QStringLiteral("nficstpiscofinscod"), d.EditCSTPisCofins->text().trimmed()},
                     {QStringLiteral("nfiimpcodexportador"), d.EditCodExport->text().trimmed()},
                     {QStringLiteral("nfiimpufdesembaraco"), d.ComboUF->currentText()},
                     {QStringLiteral("nfiimplocaldesembaraco"), d.EditLocal->text().trimmed()},
                     {QStringLiteral("nfiimpdtdesembaraco"), dataDoTextoFNI(d.EditData->text())}};
    DM.AssociarProduto(alvo, d.EditProCod->text().toInt(), d.EditUveCod->text().toInt(), TextoParaValor(d.EditMult->text()), fiscal);
    const TDeclaracao dd = d.declaracao();
    UltimaDeclaracao.exportador = dd.exportador;
    UltimaDeclaracao.uf = dd.uf;
    UltimaDeclaracao.local = dd.local;
    UltimaDeclaracao.data = dd.data;
    mostrarItens();
}

void TFormNFImportacao::limparPainelItem()
{
    for (QLineEdit *e : Item) e->clear();
    for (QLineEdit *e : {EditProDes, EditUveCod, EditProRef}) e->clear();
    for (QLineEdit *e : m_descricoesFiscaisItem) e->clear();
    cbDIUF->setCurrentIndex(-1);
    m_produtoAoEntrar.clear();
}

void TFormNFImportacao::sairProduto()
{
    QLineEdit *pro = Item[QStringLiteral("nfiprocod")];
    if (!editando() || pro->text() == m_produtoAoEntrar) return;
    if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) {
        pro->clear();
        throw Excecao(QStringLiteral("Selecione o Fornecedor"));
    }
    const int fornecedor = IntImp(DM.NF, QStringLiteral("nfparcod"));
    if (m_modo != ModoBuscaProduto::Produto || EditUveCod->text().toInt() <= 0) EditUveCod->clear();
    const auto r = ResolverProdutoDigitado(m_modo, pro->text(), fornecedor, EmpresaAtual);
    if (!r) {
        limparPainelItem();
        return;
    }
    pro->setText(QString::number(r->produto));
    m_produtoAoEntrar = pro->text();
    if (r->embalagem > 0) EditUveCod->setText(QString::number(r->embalagem));
    else if (EditUveCod->text().toInt() <= 0) {
        const TListaProdutos l = SqlListaEmbalagensProduto(r->produto, fornecedor, EmpresaAtual);
        QLineEdit codigo, embalagem;
        if (!PesquisarCodigoSemFonte({&codigo, &embalagem}, {}, l.sql, true, true, true, l.parametros) || embalagem.text().toInt() <= 0) return;
        EditUveCod->setText(embalagem.text());
    }
    EditProDes->setText(r->descricao);
    const int pos = DM.PosicaoItem(r->produto, EditUveCod->text().toInt());
    if (pos >= 0) {
        Item[QStringLiteral("nfiqtde")]->setFocus();
        const QString resp = PerguntarRegistroExistente();
        if (resp == QLatin1String("mrAlterar")) {
            const TLinhaImp &i = DM.Itens[pos];
            paraCadaCampoItemFNI([&](const TCampoTelaFNI &c) {
                const QVariant v = i.value(QString::fromLatin1(c.coluna));
                Item[QString::fromLatin1(c.coluna)]->setText(v.typeId() == QMetaType::QDate ? textoDataFNI(v)
                                                             : ehValorFNI(v)                    ? fmt0FNI(ValorDecimal(v))
                                                                                             : v.toString());
            });
            cbDIUF->setCurrentIndex(int(UFsDesembaraco().indexOf(TxtImp(i, QStringLiteral("nfiimpufdesembaraco")).trimmed())));
        } else if (resp == QLatin1String("mrExcluir")) {
            DM.ExcluirItem(pos);
            mostrarItens();
            limparPainelItem();
            return;
        } else {
            limparPainelItem();
            return;
        }
    }
    if (const auto info = LerInfoProduto(r->produto, EditUveCod->text().toInt(), fornecedor, EmpresaAtual)) {
        Item[QStringLiteral("nfiuvedes")]->setText(info->descricaoEmbalagem);
        Item[QStringLiteral("nfiuveun")]->setText(info->unidade);
        EditProRef->setText(info->referencia);
        if (pos < 0) Item[QStringLiteral("nfiuvemult")]->setText(info->multiplicador.ehZero() ? QString() : info->multiplicador.paraTexto());
    }
    if (pos < 0 && !Importado) mostrarUltimaDeclaracao();
}

void TFormNFImportacao::mostrarUltimaDeclaracao()
{
    Item[QStringLiteral("nfiimpdecimportnum")]->setText(UltimaDeclaracao.numero);
    Item[QStringLiteral("nfiimpdecimportdt")]->setText(UltimaDeclaracao.dataRegistro);
    Item[QStringLiteral("nfiimpcodexportador")]->setText(UltimaDeclaracao.exportador);
    cbDIUF->setCurrentIndex(int(UFsDesembaraco().indexOf(UltimaDeclaracao.uf)));
    Item[QStringLiteral("nfiimplocaldesembaraco")]->setText(UltimaDeclaracao.local);
    Item[QStringLiteral("nfiimpdtdesembaraco")]->setText(UltimaDeclaracao.data);
}

void TFormNFImportacao::recalcularImposto(QLineEdit *e)
{
    if (!editando()) return;
    TPainelItemImp p = painelItem();
    RecalcularImpostoItemImp(p, Item.key(e), Importado);
    mostrarPainelItem(p);
}

TPainelItemImp TFormNFImportacao::painelItem() const
{
    TPainelItemImp p;
    for (auto i = Item.cbegin(); i != Item.cend(); ++i) p.insert(i.key(), i.value()->text());
    return p;
}

void TFormNFImportacao::mostrarPainelItem(const TPainelItemImp &painel)
{
    for (auto i = painel.cbegin(); i != painel.cend(); ++i)
        if (QLineEdit *e = Item.value(i.key()); e && e->text() != i.value()) e->setText(i.value());
}

void TFormNFImportacao::SugerirTributacaoItem()
{
    if (!editando() || Importado) return;
    lerCabecalho();
    const int produto = Item[QStringLiteral("nfiprocod")]->text().toInt(), embalagem = EditUveCod->text().toInt();
    std::optional<TUltimaEntradaImp> ultima;
    if (produto > 0 && embalagem > 0)
        ultima = LerUltimaEntradaImp(DM.OperacaoAtual.status, DM.OperacaoAtual.tipoOperacao, produto, embalagem, IntImp(DM.NF, QStringLiteral("nfparcod")),
                                     EmpresaAtual);
    const TPisCofinsImp pisCofins = produto > 0 ? LerPisCofinsImp(IntImp(DM.NF, QStringLiteral("nfopnfcod")), EmpresaAtual, produto) : TPisCofinsImp();
    TPainelItemImp p = painelItem();
    SugerirTributacaoItemImp(p, ultima, pisCofins);
    mostrarPainelItem(p);
    // the declaration of the last typed item (none yet: what is typed stays)
    if (!UltimaDeclaracao.numero.trimmed().isEmpty()) mostrarUltimaDeclaracao();
}

void TFormNFImportacao::IncluirItem()
{
    if (!editando()) return;
    lerCabecalho();
    if (Item[QStringLiteral("nfiimpdecimportnum")]->text().trimmed().isEmpty())
        throw Excecao(QStringLiteral("Preencha o campo: Número da declaração de importação"));
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
    const auto falhar = [this](const char *coluna, const QString &m) {
        if (QLineEdit *e = Item.value(QString::fromLatin1(coluna))) e->setFocus();
        throw Excecao(m);
    };
    if (Item[QStringLiteral("nfiprocod")]->text().toInt() <= 0 || EditUveCod->text().toInt() <= 0) falhar("nfiprocod", QStringLiteral("Informe o produto deste item."));
    if (num(Item[QStringLiteral("nfiqtde")]) <= Decimal()) falhar("nfiqtde", QStringLiteral("A quantidade do item deve ser maior que zero!"));
    if (num(Item[QStringLiteral("nfiuvemult")]) <= Decimal()) falhar("nfiuvemult", QStringLiteral("O multiplicador do item deve ser maior que zero!"));
    if (num(Item[QStringLiteral("nfivl")]) <= Decimal()) falhar("nfivl", QStringLiteral("O valor total do item deve ser maior que zero!"));
    if (Item[QStringLiteral("nficstcod")]->text().trimmed().isEmpty()) falhar("nficstcod", QStringLiteral("Informe a CST do ICMS!"));
    if (Item[QStringLiteral("nficfopcod")]->text().trimmed().isEmpty()) falhar("nficfopcod", QStringLiteral("Informe o CFOP!"));
    const int produto = Item[QStringLiteral("nfiprocod")]->text().toInt();
    const QString cstPis = LerPisCofinsImp(IntImp(DM.NF, QStringLiteral("nfopnfcod")), EmpresaAtual, produto).CST;
    if (cstPis.trimmed().isEmpty() && Item[QStringLiteral("nficstpiscofinscod")]->text().trimmed().isEmpty())
        throw Excecao(QStringLiteral("Não foi encontrado um CST de PIS/COFINS configurado para esse produto."));
    if (!dataDoTextoFNI(Item[QStringLiteral("nfiimpdecimportdt")]->text()).isValid())
        falhar("nfiimpdecimportdt", QStringLiteral("Informe a Data de Registro da Declaração de Importação corretamente."));
    if (cbDIUF->currentIndex() < 0) throw Excecao(QStringLiteral("Informe a UF do Desembaraço Aduaneiro."));
    if (!dataDoTextoFNI(Item[QStringLiteral("nfiimpdtdesembaraco")]->text()).isValid())
        falhar("nfiimpdtdesembaraco", QStringLiteral("Informe a Data do Desembaraço Aduaneiro corretamente."));
    if (Item[QStringLiteral("nfiimpnumadicao")]->text().toInt() <= 0) falhar("nfiimpnumadicao", QStringLiteral("Informe o número de adição."));
    if (DM.OperacaoAtual.flagPedido && DM.OperacaoAtual.status != QLatin1String("G") && DM.OperacaoAtual.status != QLatin1String("GC")) return;
    TLinhaImp i{{QStringLiteral("nfiprocod"), produto},
                {QStringLiteral("nfiuvecod"), EditUveCod->text().toInt()},
                {QStringLiteral("prodes"), EditProDes->text()},
                {QStringLiteral("proref"), EditProRef->text()},
                {QStringLiteral("nfiuvedes"), Item[QStringLiteral("nfiuvedes")]->text()},
                {QStringLiteral("nfiuveun"), Item[QStringLiteral("nfiuveun")]->text()},
                {QStringLiteral("nfiimpufdesembaraco"), cbDIUF->currentText()}};
    paraCadaCampoItemFNI([&](const TCampoTelaFNI &c) {
        const QString col = QString::fromLatin1(c.coluna), t = Item[col]->text();
        if (std::find_if(std::begin(kTextosItemFNI), std::end(kTextosItemFNI), [&](const char *x) { return col == QLatin1String(x); }) != std::end(kTextosItemFNI))
            i.insert(col, t.trimmed());
        else if (std::find_if(std::begin(kDatasItemFNI), std::end(kDatasItemFNI), [&](const char *x) { return col == QLatin1String(x); }) != std::end(kDatasItemFNI))
            i.insert(col, dataDoTextoFNI(t));
        else if (std::find_if(std::begin(kInteirosItemFNI), std::end(kInteirosItemFNI), [&](const char *x) { return col == QLatin1String(x); }) !=
                 std::end(kInteirosItemFNI))
            i.insert(col, col == QLatin1String("nficsosncod") && t.trimmed().isEmpty() ? QVariant() : QVariant(t.toInt()));
        else i.insert(col, VDec(TextoParaValor(t)));
    });
    if (Item[QStringLiteral("nficstpiscofinscod")]->text().trimmed().isEmpty()) i.insert(QStringLiteral("nficstpiscofinscod"), cstPis.trimmed());
    DM.GravarItem(i, DataHoraServidor());
    UltimaDeclaracao.numero = Item[QStringLiteral("nfiimpdecimportnum")]->text();
    UltimaDeclaracao.dataRegistro = Item[QStringLiteral("nfiimpdecimportdt")]->text();
    UltimaDeclaracao.exportador = Item[QStringLiteral("nfiimpcodexportador")]->text();
    UltimaDeclaracao.uf = cbDIUF->currentText();
    UltimaDeclaracao.local = Item[QStringLiteral("nfiimplocaldesembaraco")]->text();
    UltimaDeclaracao.data = Item[QStringLiteral("nfiimpdtdesembaraco")]->text();
    mostrarItens();
    limparPainelItem();
    Item[QStringLiteral("nfiprocod")]->setFocus();
}

// ------------------------------------------------------------------- instalments and expense notes

void TFormNFImportacao::sairParcela()
{
    const int numero = Edit1->text().toInt();
    if (Edit1->text() == m_parcelaAoEntrar) return;
    const int pos = DM.PosicaoParcela(numero);
    if (pos < 0) return;
    const QString resp = PerguntarRegistroExistente();
    if (resp == QLatin1String("mrAlterar")) {
        const TLinhaImp &p = DM.Parcelas[pos];
        EditTCCod->setText(QString::number(IntImp(p, QStringLiteral("cprpgtccod"))));
        EditTCDes->setText(TxtImp(p, QStringLiteral("tcdes")));
        Edit2->setText(fmt0FNI(DecImp(p, QStringLiteral("cprpgv"))));
        MkVenc->setText(textoDataFNI(p.value(QStringLiteral("cprpgdvenc"))));
        m_parcelaAoEntrar = Edit1->text();
        return;
    }
    if (resp == QLatin1String("mrExcluir")) DM.ExcluirParcela(pos);
    for (QLineEdit *e : {Edit1, EditTCCod, EditTCDes, Edit2, MkVenc}) e->clear();
    mostrarParcelas();
}

void TFormNFImportacao::IncluirParcela()
{
    lerCabecalho();
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de compra."));
    if (!DM.NF.value(QStringLiteral("nfdtemi")).toDate().isValid()) throw Excecao(QStringLiteral("Informe a data de emissão da nota."));
    const auto falhar = [](QWidget *w, const QString &m) {
        w->setFocus();
        throw Excecao(m);
    };
    if (Edit1->text().trimmed().isEmpty()) falhar(Edit1, QStringLiteral("Informe o Número da Parcela."));
    if (EditTCCod->text().toInt() <= 0) falhar(EditTCCod, QStringLiteral("Informe o Tipo de Cobrança."));
    const QDate venc = dataDoTextoFNI(MkVenc->text());
    if (!venc.isValid()) falhar(MkVenc, QStringLiteral("Data inválida: ") + MkVenc->text());
    if (venc < DataHoraServidor().date() &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"), tmConfirmacao) != mrYes) {
        MkVenc->setFocus();
        return;
    }
    if (num(Edit2) <= Decimal()) falhar(Edit2, QStringLiteral("O valor deve ser maior que zero."));
    const QString st = DM.OperacaoAtual.status.trimmed();
    if ((st == QLatin1String("G") || st == QLatin1String("GC")) && DM.OperacaoAtual.flagPedido) {
        const int pedido = IntImp(DM.NF, QStringLiteral("nfpccod"));
        if (pedido <= 0) falhar(Cabecalho[QStringLiteral("nfpccod")], QStringLiteral("Informe o pedido da nota."));
        const int posicao = std::min(Edit1->text().toInt(), int(DM.Parcelas.size()) + 1);
        const QString pergunta = PerguntaPrazoPedidoParcela(pedido, EmpresaAtual, posicao, DM.NF.value(QStringLiteral("nfdtemi")).toDate(), venc,
                                                            DataHoraServidor().date());
        if (!pergunta.isEmpty() && MostrarMensagem(pergunta, tmConfirmacao) != mrYes) {
            MkVenc->setFocus();
            return;
        }
    }
    DM.GravarParcela(Edit1->text().toInt(), EditTCCod->text().toInt(), num(Edit2), venc, DataHoraServidor());
    for (QLineEdit *e : {Edit1, EditTCCod, EditTCDes, Edit2, MkVenc}) e->clear();
    m_parcelaAoEntrar.clear();
    mostrarParcelas();
    Edit1->setFocus();
}

void TFormNFImportacao::sairDespesa()
{
    if (!editando()) return;
    const int numero = Edit5->text().toInt(), fornecedor = EditForCod2->text().toInt();
    const QString serie = Edit6->text().trimmed();
    if (numero > 0 && !serie.isEmpty() && DM.DespesaJaLancada(numero, serie, fornecedor)) {
        Edit6->clear();
        throw Excecao(QStringLiteral("Despesa já lançada no Sistema."));
    }
    if (EditOPNFCod2->text().toInt() <= 0 || fornecedor <= 0 || numero <= 0 || serie.isEmpty()) return;
    const int pos = DM.PosicaoDespesa(fornecedor, numero, serie);
    if (pos < 0 || MKVencDesp->property("carregada").toInt() == pos + 1) return;
    const QString resp = PerguntarRegistroExistente();
    if (resp == QLatin1String("mrAlterar")) {
        const TLinhaImp &d = DM.Despesas[pos];
        MKDEmi->setText(textoDataFNI(d.value(QStringLiteral("nfoddemi"))));
        MKDSaid->setText(textoDataFNI(d.value(QStringLiteral("nfoddsai"))));
        MKVencDesp->setText(textoDataFNI(d.value(QStringLiteral("nfoddvenc"))));
        Edit7->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodbcicms"))));
        Edit8->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodvicms"))));
        Edit9->setText(fmt0FNI(DecImp(d, QStringLiteral("nfodvc"))));
        EditTCODCod->setText(QString::number(IntImp(d, QStringLiteral("nfodtccod"))));
        EditNFODObs->setText(TxtImp(d, QStringLiteral("nfodobs")));
        MKVencDesp->setProperty("carregada", pos + 1);
        return;
    }
    if (resp == QLatin1String("mrExcluir")) DM.ExcluirDespesa(pos);
    limparPainelDespesa();
    mostrarDespesas();
}

void TFormNFImportacao::limparPainelDespesa()
{
    for (QWidget *w : m_painelDespesa)
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    MKVencDesp->setProperty("carregada", 0);
}

void TFormNFImportacao::IncluirDespesa()
{
    lerCabecalho();
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de compra."));
    const auto falhar = [](QWidget *w, const QString &m) {
        w->setFocus();
        throw Excecao(m);
    };
    if (EditOPNFCod2->text().toInt() <= 0) falhar(EditOPNFCod2, QStringLiteral("Informe a operação da nota fiscal."));
    if (EditForCod2->text().toInt() <= 0) falhar(EditForCod2, QStringLiteral("Informe o fornecedor."));
    if (Edit5->text().toInt() <= 0) falhar(Edit5, QStringLiteral("Informe o número da nota."));
    if (Edit6->text().trimmed().isEmpty()) falhar(Edit6, QStringLiteral("Informe a série da nota fiscal."));
    if (EditNFODObs->text().trimmed().isEmpty()) EditNFODObs->setText(QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    if (EditTCODCod->text().toInt() <= 0) falhar(EditTCODCod, QStringLiteral("Informe o Tipo de Cobrança."));
    const QDate emi = dataDoTextoFNI(MKDEmi->text()), sai = dataDoTextoFNI(MKDSaid->text()), venc = dataDoTextoFNI(MKVencDesp->text());
    for (const auto &[d, w] : {std::pair{emi, MKDEmi}, {sai, MKDSaid}, {venc, MKVencDesp}})
        if (!d.isValid()) falhar(w, QStringLiteral("Data inválida: ") + w->text());
    if (emi > sai) falhar(MKDEmi, QStringLiteral("A data de emissão não pode ser posterior à data de saída."));
    const QDateTime agora = DataHoraServidor();
    if (emi > agora.date()) falhar(MKDEmi, QStringLiteral("A data de emissão não pode ser posterior à data atual."));
    if (sai > venc &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo assim?"), tmConfirmacao) != mrYes)
        return;
    if (num(Edit9) <= Decimal()) falhar(Edit9, QStringLiteral("O valor desta nota de despesas deve ser maior que zero!"));
    if (num(Edit8) > num(Edit7)) falhar(Edit7, QStringLiteral("O valor da base de cálculo deve ser maior que o valor do ICMS!"));
    DM.GravarDespesa({{QStringLiteral("nfodopnfcod"), EditOPNFCod2->text().toInt()},
                      {QStringLiteral("nfodforparcod"), EditForCod2->text().toInt()},
                      {QStringLiteral("nfodnum"), Edit5->text().toInt()},
                      {QStringLiteral("nfodserie"), Edit6->text().trimmed()},
                      {QStringLiteral("nfoddemi"), emi},
                      {QStringLiteral("nfoddsai"), sai},
                      {QStringLiteral("nfoddlan"), agora},
                      {QStringLiteral("nfoddvenc"), venc},
                      {QStringLiteral("nfodbcicms"), VDec(num(Edit7))},
                      {QStringLiteral("nfodvicms"), VDec(num(Edit8))},
                      {QStringLiteral("nfodobs"), EditNFODObs->text().left(255)},
                      {QStringLiteral("nfodtccod"), EditTCODCod->text().toInt()},
                      {QStringLiteral("nfodvc"), VDec(num(Edit9))}});
    limparPainelDespesa();
    mostrarDespesas();
    EditOPNFCod2->setFocus();
}

// ------------------------------------------------------------------- header rules

void TFormNFImportacao::sairFornecedor()
{
    QLineEdit *e = Cabecalho[QStringLiteral("nfparcod")];
    if (DM.Estado != TDMImportacao::TEstado::Insercao || e->text() == m_fornecedorAoEntrar) return;
    if (Cabecalho[QStringLiteral("nfopnfcod")]->text().toInt() <= 0) {
        e->clear();
        EditForDes->clear();
        EditForFan->clear();
        throw Excecao(QStringLiteral("Informe a operação desta nota fiscal."));
    }
    if (!DM.Itens.isEmpty()) {
        e->setText(m_fornecedorAoEntrar);
        mostrar();
        throw Excecao(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    }
    m_fornecedorAoEntrar = e->text();
    Cabecalho[QStringLiteral("nfpccod")]->clear();
    if (Cabecalho[QStringLiteral("nfdtsai")]->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        Cabecalho[QStringLiteral("nfdtsai")]->setText(Cabecalho[QStringLiteral("nfdtemi")]->text());
    lerCabecalho();
    TServicoNFImportacao::VerificarNotaDuplicada(DM.NF);
    DM.Parcelas.clear();
    mostrarParcelas();
}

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
        const QDate l = dataDoTextoFNI(e->text());
        if (DM.Estado == TDMImportacao::TEstado::Insercao && l.isValid() && l > QDate::currentDate())
            aviso = QStringLiteral("A data de lançamento não pode ser posterior à data atual.");
    }
    if (aviso.isEmpty()) return;
    MostrarMensagem(aviso, tmAdvertencia);
    e->setFocus();
}

void TFormNFImportacao::mudarTipoFrete(QRadioButton *marcado)
{
    const QString novo = marcado == rbFOB ? QStringLiteral("F") : QStringLiteral("C");
    const QString anterior = m_tipoFreteAoEntrar.isEmpty() ? TxtImp(DM.NF, QStringLiteral("nftipofrete")).trimmed() : m_tipoFreteAoEntrar;
    // the expense notes are typed with the invoice: the rule holds while it is being typed
    if (!editando() || DM.Despesas.isEmpty() || anterior.isEmpty() || novo == anterior) return;
    if (ValorTexto(SelecionarValor(QStringLiteral("select conf_critica_tfrete from conf where confempparcod=:0"), EmpresaAtual)).trimmed() !=
        QLatin1String("S"))
        return;
    const bool despesaFrete = std::any_of(DM.Despesas.cbegin(), DM.Despesas.cend(), [](const TLinhaImp &d) {
        return ExisteRegistro(QStringLiteral("Select opnfcod from opnf where (opnftopnfcod = 'CF') and (opnfcod = :0)"),
                              IntImp(d, QStringLiteral("nfodopnfcod")));
    });
    if (!despesaFrete) return;
    MostrarMensagem(QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\""), tmInformacao);
    QRadioButton *volta = anterior == QLatin1String("F") ? rbFOB : rbCIF;
    const QSignalBlocker b1(rbCIF), b2(rbFOB);
    volta->setChecked(true);
}

// ------------------------------------------------------------------- keys and events

bool TFormNFImportacao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn && objeto->isWidgetType() && static_cast<QWidget *>(objeto)->window() == this) {
        // leaving the expense panel clears it
        const bool painel = m_painelDespesa.contains(static_cast<QWidget *>(objeto));
        if (m_focoPainelDespesa && !painel) limparPainelDespesa();
        m_focoPainelDespesa = painel;
    }
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == Cabecalho.value(QStringLiteral("nfparcod"))) m_fornecedorAoEntrar = Cabecalho[QStringLiteral("nfparcod")]->text();
        if (objeto == Edit1) m_parcelaAoEntrar = Edit1->text();
        if (objeto == rbCIF || objeto == rbFOB) m_tipoFreteAoEntrar = rbFOB->isChecked() ? QStringLiteral("F") : QStringLiteral("C");
        if (objeto == Item.value(QStringLiteral("nfiprocod"))) m_produtoAoEntrar = Item[QStringLiteral("nfiprocod")]->text();
    }
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == Edit1) ExecutarTratandoExcecao([this] { sairParcela(); });
        if (objeto == Item.value(QStringLiteral("nfiprocod"))) ExecutarTratandoExcecao([this] { sairProduto(); });
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && objeto == MkVenc) {
            ExecutarTratandoExcecao([this] { IncluirParcela(); });
            return true;
        }
        if (enter && objeto == MKVencDesp) {
            ExecutarTratandoExcecao([this] { IncluirDespesa(); });
            return true;
        }
        if (enter && objeto == Item.value(QStringLiteral("nfiimpvlsiscomex"))) {
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return true;
        }
        if (tecla == Qt::Key_Space && objeto == Item.value(QStringLiteral("nfiprocod"))) {
            bbPro->click();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormNFImportacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        ExecutarTratandoExcecao([this] { Desistir(); });
        return;
    }
    if (tecla == Qt::Key_F2 && GridItens->rowCount() > 0) {
        const int l = GridItens->currentRow() < 0 ? 0 : GridItens->currentRow();
        ExecutarTratandoExcecao([this, l] { AssociarProdutoItem(l); });
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
