/*
 * Builds the window that enters goods against a purchase order and keeps it in step with one
 * TEntradaPedidoCompra, m_e, which holds the data while the widgets hold text. Typed header text
 * reaches m_e through lerCabecalho, which must run before a calculation, import or save; results
 * come back through mostrar, which rewrites the widgets and then sets their enabled states.
 * m_mostrando silences handlers while mostrar writes, and m_gravando keeps the lots panel still
 * during a save. Helper services validate, import, save and delete; a refusal names the box that
 * gets the focus.
 */
#include "purchasing/entry/FormNFPedCompra.h"

#include "framework/grid/EditorCelula.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/entry/ExclusaoEntradaPedido.h"
#include "purchasing/entry/GravacaoEntradaPedido.h"
#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "purchasing/entry/HTMLImportacaoPedido.h"
#include "purchasing/entry/ProgressoImportacao.h"
#include "purchasing/entry/ImportacaoXMLPedido.h"
#include "purchasing/entry/ImpressaoNotaEntrada.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QScrollBar>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Turns a value of a row into grid or field text: null becomes blank, a Decimal gets the given
// number of places, and a date loses its time, so 5 March 2024 at 10:30 shows as 05/03/2024.
// Anything else uses QVariant's own conversion.
QString textoNFP(const QVariant &v, int casas = 2)
{
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == qMetaTypeId<Decimal>()) return ValorDecimal(v).paraTextoBR(casas, false);
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// Starts a grid read-only with whole-row selection; the order's item grid overrides both, because
// one of its columns is typed in.
QTableWidget *gradeNFP(const char *nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// The object name is more than a label: refusals carry a box name, and the handlers use findChild
// with it to put the focus on the field.
QLineEdit *edicaoNFP(const QString &nome, QWidget *pai, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(leitura);
    return e;
}

// A cell's text and editability; a cell that exists is changed in place and only where it
// differs, so that the grid's current cell, and an editor open on it, stay as they are.
void celulaNFP(QTableWidget *g, int l, int c, const QString &t, bool editavel = false)
{
    QTableWidgetItem *i = g->item(l, c);
    if (!i) {
        // A row just added by setRowCount has no items yet, so the item is made here with its
        // flags already set; the table takes ownership of it.
        i = new QTableWidgetItem(t);
        if (!editavel) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        g->setItem(l, c, i);
        return;
    }
    // Only the editable bit changes and the other flags are kept. setFlags on an item already in
    // the table raises cellChanged, which is one more reason to compare first.
    const Qt::ItemFlags f = editavel ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable);
    if (i->flags() != f) i->setFlags(f);
    if (i->text() != t) i->setText(t);
}

// header columns with their captions
const std::pair<const char *, const char *> kCabecalhoNFP[] = {
    {"nfnum", "Número"},        {"nfserie", "Série"},          {"nfdemi", "Dt. Emissão"},      {"nfdsai", "Dt. Saída"},
    {"nfdlan", "Lançamento"},   {"nfopnfcod", "Operação"},     {"nfqtdediasp", "Dias Prorrog."}, {"nfvp", "Valor Produtos"},
    {"nfbcicms", "Base ICMS"},  {"nfvicms", "Valor ICMS"},     {"nfbcicmssub", "Base ICMS Subst."}, {"nfvicmssub", "ICMS Subst."},
    {"nfvf", "Frete"},          {"nfvs", "Seguro"},            {"nfvodesp", "Outras Despesas"}, {"nfvipi", "IPI"},
    {"nfvodesc", "Desconto"},   {"nfvisento", "Isento"},       {"nfvoutros", "Outros"},        {"nfvc", "Valor Total"},
    {"nfpesob", "Peso Bruto"},  {"nfpesol", "Peso Líquido"},   {"nfvol", "Volumes"},           {"nfnfechave", "Chave NF-e"}};

bool ehDataNFP(const QString &c) { return c == QLatin1String("nfdemi") || c == QLatin1String("nfdsai") || c == QLatin1String("nfdlan"); }
// Matches by prefix, so "nfvol" (volumes) is read and filtered as a number just like "nfvp",
// "nfbcicms" and "nfpesob". "nfnum", "nfserie" and "nfnfechave" fall outside. A new header column
// starting with one of these prefixes becomes numeric without further change.
bool ehValorNFP(const QString &c) { return c.startsWith(QLatin1String("nfv")) || c.startsWith(QLatin1String("nfbc")) || c.startsWith(QLatin1String("nfpeso")); }

} // namespace

// Creates the entry object first, for the current company and user, then the tabs, then the
// connections, and ends with mostrar so that the empty entry sets the initial texts and states.
// The window owns m_e through a unique_ptr.
TFormNFPedCompra::TFormNFPedCompra(QWidget *pai) : TFormBase(pai), m_e(std::make_unique<TEntradaPedidoCompra>(EmpresaAtual, ParceiroUsuarioLogado))
{
    setObjectName(QStringLiteral("FormNFPedCompra"));
    setWindowTitle(QStringLiteral("Entrada de Mercadoria"));
    // The window deletes itself once a close is accepted, so no pointer to it may be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1200, 690);
    setToolTip(QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, despesas rateadas manualmente, "
                              "distribuídas entre os itens necessários"));
    // The entry object asks and reports through these two callbacks and needs no widget of its
    // own. Anything but "yes", closing the dialog included, counts as no.
    m_e->Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    m_e->Informar = [](const QString &t) { MostrarMensagem(t, tmInformacao); };
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(TEntradaPedidoCompra::Titulo, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        return b;
    };
    tbNovo = botao("tbNovo", "&Novo");
    tbGravar = botao("tbGravar", "&Gravar");
    tbExcluir = botao("tbExcluir", "&Excluir");
    tbCalcular = botao("tbCalcular", "Calcular Nota");
    tbCapturarXML = botao("tbCapturarXML", "Capturar XML");
    tbBuscar = botao("tbBuscar", "&Buscar");
    tbImprimir = botao("tbImprimir", "&Imprimir");
    tbAjuda = botao("tbAjuda", "A&juda");
    tbSair = botao("tbSair", "&Sair");
    barra->addStretch();
    layout->addLayout(barra);

    auto *grupoPedido = new QGroupBox(QStringLiteral("Pedido de Compra"), corpo());
    auto *gp = new QHBoxLayout(grupoPedido);
    EditPed = edicaoNFP(QStringLiteral("EditPed"), grupoPedido, true);
    EditCNPJ = edicaoNFP(QStringLiteral("EditCNPJ"), grupoPedido, true);
    EditForDes = edicaoNFP(QStringLiteral("EditForDes"), grupoPedido, true);
    gp->addWidget(new QLabel(QStringLiteral("Pedido"), grupoPedido));
    gp->addWidget(EditPed);
    gp->addWidget(new QLabel(QStringLiteral("CNPJ"), grupoPedido));
    gp->addWidget(EditCNPJ);
    gp->addWidget(new QLabel(QStringLiteral("Fornecedor"), grupoPedido));
    gp->addWidget(EditForDes, 1);
    layout->addWidget(grupoPedido);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);
    pBImportar = new QProgressBar(corpo());
    pBImportar->setObjectName(QStringLiteral("pBImportar"));
    // Shown only while ImportarArquivoXML runs.
    pBImportar->setVisible(false);
    layout->addWidget(pBImportar);

    // "Itens do Pedido": only "Qtde. Entrada" is typed
    DBGridItensPedido = gradeNFP("DBGridItensPedido", {QStringLiteral("Código"), QStringLiteral("Ref."), QStringLiteral("Descrição"), QStringLiteral("UN"),
                                                       QStringLiteral("Preço"), QStringLiteral("Mult"), QStringLiteral("Qtde Pedida"), QStringLiteral("Qtde. Entrada")},
                                 PageControl);
    // Replaces the read-only setting of gradeNFP. Editors still open in one column alone, since
    // mostrar gives the editable flag to column 7 and only while an entry is being typed.
    DBGridItensPedido->setEditTriggers(QAbstractItemView::AllEditTriggers);
    UsarEditorCelula(DBGridItensPedido)->definirColunaNumerica(7);   // "Qtde. Entrada": typed over, digits and a comma
    DBGridItensPedido->setSelectionBehavior(QAbstractItemView::SelectItems);
    PageControl->addTab(DBGridItensPedido, QStringLiteral("Itens do Pedido"));

    // "Cabeçalho da Nota"
    auto *cab = new QWidget(PageControl);
    auto *g = new QGridLayout(cab);
    int n = 0;
    for (const auto &[coluna, rotulo] : kCabecalhoNFP) {
        const QString c = QString::fromLatin1(coluna);
        // These three columns are never typed: lerCabecalho skips them and definirEstados keeps
        // them read-only, so the three lists of names must stay alike.
        auto *e = edicaoNFP(QStringLiteral("DBEdit_") + c, cab,
                            c == QLatin1String("nfopnfcod") || c == QLatin1String("nfqtdediasp") || c == QLatin1String("nfdlan"));
        // Each 9 demands a digit, and a masked field emits editingFinished only when the mask is
        // filled. A half-typed date therefore doesn't reach sairCampo; lerCabecalho stores it as
        // null.
        if (ehDataNFP(c)) e->setInputMask(QStringLiteral("99/99/9999"));
        if (c == QLatin1String("nfnum")) e->setMaxLength(8);
        if (c == QLatin1String("nfserie")) e->setMaxLength(4);
        if (c == QLatin1String("nfvodesc")) e->setToolTip(QStringLiteral("Desconto total da nota que deve ser rateado nos itens."));
        // The column name is the key shared by the row NF, by mostrar and lerCabecalho, and by the
        // save's refusals that name a field.
        Campos.insert(c, e);
        // Four caption and field pairs to a row: for n = 5, "Operação", the caption goes to row 1,
        // column 2 and the field to column 3.
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), n / 4, (n % 4) * 2);
        g->addWidget(e, n / 4, (n % 4) * 2 + 1);
        // c is captured by value because it is local to the loop, while the handler runs much
        // later.
        connect(e, &QLineEdit::editingFinished, this, [this, c] { ExecutarTratandoExcecao([this, c] { sairCampo(c); }); });
        ++n;
    }
    // With 24 header columns n ends at 24 and linha is 24 / 4 + 1 = 7. The fields fill rows 0 to
    // 5, the operation line takes row 7 and the observation row 8.
    int linha = n / 4 + 1;
    EditOpNFDes = edicaoNFP(QStringLiteral("EditOpNFDes"), cab, true);
    cbTipoFrete = new QComboBox(cab);
    cbTipoFrete->setObjectName(QStringLiteral("DBRadioGroupTf"));
    cbTipoFrete->addItems({QStringLiteral("C - CIF"), QStringLiteral("F - FOB")});
    // This window shows the freight type but doesn't let the user change it; its first letter is
    // still read back into NF by lerCabecalho.
    cbTipoFrete->setEnabled(false);
    cbModelo = new QComboBox(cab);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // The whole text of the entry is what goes into Modelo, and mostrar selects by that same text.
    // Rewording an entry would stop stored values from matching, and the box would then keep its
    // earlier choice.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    g->addWidget(new QLabel(QStringLiteral("Desc. Operação"), cab), linha, 0);
    g->addWidget(EditOpNFDes, linha, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo Frete"), cab), linha, 4);
    g->addWidget(cbTipoFrete, linha, 5);
    g->addWidget(new QLabel(QStringLiteral("Modelo"), cab), linha, 6);
    g->addWidget(cbModelo, linha, 7);
    auto *grupoObs = new QGroupBox(QStringLiteral("Observação"), cab);
    auto *go = new QVBoxLayout(grupoObs);
    Mnfobs = new QPlainTextEdit(grupoObs);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    go->addWidget(Mnfobs);
    g->addWidget(grupoObs, linha + 1, 0, 1, 8);
    PageControl->addTab(cab, QStringLiteral("Cabeçalho da Nota"));
    // the header shown while an entry is typed and the focus is nowhere in it (the toolbar's
    // "Novo" went disabled, the order's list closed): its first field typed in
    connect(PageControl, &QTabWidget::currentChanged, this, [this, cab](int) {
        // Focus already inside the header page is left where it is; only a focus elsewhere, or
        // none, is moved.
        if (PageControl->currentWidget() != cab || !m_e->editando()) return;
        QWidget *foco = QApplication::focusWidget();
        if (!foco || !cab->isAncestorOf(foco)) focarCabecalho();
    });

    // "Despesas"
    DBGrid1 = gradeNFP("DBGrid1", {QStringLiteral("Operação"), QStringLiteral("Fornecedor"), QStringLiteral("Nota"), QStringLiteral("Série"),
                                   QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Bs. Cálc. ICMS"), QStringLiteral("Valor ICMS"),
                                   QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor Total"), QStringLiteral("Vencimento")},
                       PageControl);
    auto *desp = new QWidget(PageControl);
    auto *gdesp = new QVBoxLayout(desp);
    gdesp->addWidget(DBGrid1, 1);
    DBGrid1->setParent(desp);
    PainelDespesa = new QWidget(desp);
    PainelDespesa->setObjectName(QStringLiteral("PainelDespesa"));
    auto *gpd = new QGridLayout(PainelDespesa);
    const auto botaoLista = [](const char *nome, QWidget *pai) {
        auto *b = new QPushButton(QStringLiteral("..."), pai);
        b->setObjectName(QString::fromLatin1(nome));
        // A click on the list button must not take the focus from the code box, or the exit lookup
        // would run on a code still being typed.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Edit3 = edicaoNFP(QStringLiteral("Edit3"), PainelDespesa);
    EditOpODDes = edicaoNFP(QStringLiteral("EditOpODDes"), PainelDespesa, true);
    bbOpOD = botaoLista("bbOpOD", PainelDespesa);
    Edit4 = edicaoNFP(QStringLiteral("Edit4"), PainelDespesa);
    EditForODDes = edicaoNFP(QStringLiteral("EditForODDes"), PainelDespesa, true);
    bbForOD = botaoLista("bbForOD", PainelDespesa);
    Edit5 = edicaoNFP(QStringLiteral("Edit5"), PainelDespesa);
    Edit6 = edicaoNFP(QStringLiteral("Edit6"), PainelDespesa);
    Edit6->setMaxLength(4);
    MKDEmi = edicaoNFP(QStringLiteral("MKDEmi"), PainelDespesa);
    MKDSaid = edicaoNFP(QStringLiteral("MKDSaid"), PainelDespesa);
    Edit7 = edicaoNFP(QStringLiteral("Edit7"), PainelDespesa);
    Edit8 = edicaoNFP(QStringLiteral("Edit8"), PainelDespesa);
    Edit9 = edicaoNFP(QStringLiteral("Edit9"), PainelDespesa);
    EditTCODCod = edicaoNFP(QStringLiteral("EditTCODCod"), PainelDespesa);
    EditTCODDes = edicaoNFP(QStringLiteral("EditTCODDes"), PainelDespesa, true);
    bbTCOD = botaoLista("bbTCOD", PainelDespesa);
    MKVencDesp = edicaoNFP(QStringLiteral("MKVencDesp"), PainelDespesa);
    for (QLineEdit *e : {MKDEmi, MKDSaid, MKVencDesp}) e->setInputMask(QStringLiteral("99/99/9999;_"));
    // One row per field of the expense panel: caption, code box, description box and list button,
    // the last two null where the field has no lookup.
    const std::tuple<const char *, QLineEdit *, QWidget *, QPushButton *> campos[] = {
        {"Operação", Edit3, EditOpODDes, bbOpOD}, {"Fornecedor", Edit4, EditForODDes, bbForOD}, {"Nota", Edit5, nullptr, nullptr},
        {"Série", Edit6, nullptr, nullptr},       {"Dt. Emissão", MKDEmi, nullptr, nullptr},   {"Dt. Saída", MKDSaid, nullptr, nullptr},
        {"Bs. Cálc. ICMS", Edit7, nullptr, nullptr}, {"Valor ICMS", Edit8, nullptr, nullptr},  {"Valor Total", Edit9, nullptr, nullptr},
        {"Cobr.", EditTCODCod, EditTCODDes, bbTCOD}, {"Vencimento", MKVencDesp, nullptr, nullptr}};
    int pd = 0;
    for (const auto &[rotulo, e, des, b] : campos) {
        // Each field takes two rows (caption above, box below) and three columns (box, button,
        // description). "Cobr." is pd = 9, so l = 4 and c = 3: the caption sits at 4,3, the box at
        // 5,3, the button at 5,4 and the description at 5,5.
        const int l = pd / 4 * 2, c = pd % 4 * 3;
        auto *legenda = new QLabel(QString::fromUtf8(rotulo), PainelDespesa);
        legenda->setBuddy(e);
        gpd->addWidget(legenda, l, c);
        gpd->addWidget(e, l + 1, c);
        if (b) gpd->addWidget(b, l + 1, c + 1);
        if (des) gpd->addWidget(des, l + 1, c + 2);
        ++pd;
    }
    gdesp->addWidget(PainelDespesa);
    PageControl->addTab(desp, QStringLiteral("Despesas"));
    // the other document's operation (services, freight, ST) and issuer: described while the
    // invoice is being inserted
    auto *lkOp = VincularLookupCodigo(
        Edit3, bbOpOD,
        QStringLiteral("select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf where opnfcod = :0 "
                       "and opnfsit <> 'I' and (opnftopnfcod in ('SE','CF','ST'))"),
        QStringLiteral("select opnfcod,Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf where "
                       "(Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) like :0) and (opnftopnfcod in ('SE','CF','ST')) "
                       "and opnfsit <> 'I' order by Descrição"),
        {EditOpODDes});
    // The first statement describes a typed code and the second feeds the list searched by
    // description. Both join forn with par, so only partners registered as suppliers are found.
    auto *lkFor = VincularLookupCodigo(Edit4, bbForOD, QStringLiteral("select pardes from forn join par on forparcod= :0 and forparcod=parcod"),
                                       QStringLiteral("select forparcod, pardes as Descrição,parcnpjcpf as CNPJ from forn join par on cast(pardes as "
                                                      "varchar(254)) like :0 and forparcod = parcod order by pardes"),
                                       {EditForODDes});
    // the window runs their exit: a changed code is described only while inserting
    for (TCriadorLookup *lk : {lkOp, lkFor}) {
        // Takes the exit away from the lookup itself, so that the handler below is what decides
        // whether the code is described.
        lk->EntregarSaida();
        connect(lk->Controle, &QLineEdit::editingFinished, this, [this, lk] {
            // Comes before the returns, so the field's colour is restored even when nothing is
            // looked up.
            RestaurarCorCampo(lk->Controle);
            // a message or list opening over the window is no exit of the code
            if (QWidget *foco = QApplication::focusWidget(); foco && foco->window() != window()) return;
            if (!m_e->inserindo() || lk->Controle->text().trimmed().isEmpty()) return;
            // A failed or abandoned lookup empties the code, so no code stays without its
            // description. Abortar does this silently; other exceptions are shown as well, here,
            // because no wrapper surrounds this handler.
            try {
                lk->Pesquisar(lk->Controle);
            } catch (const Abortar &) {
                lk->Controle->clear();
            } catch (const std::exception &x) {
                lk->Controle->clear();
                TratarExcecaoAplicacao(x);
            }
        });
    }
    VincularLookupCodigo(EditTCODCod, bbTCOD, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCODDes});
    connect(Edit6, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairSerieDespesa(); }); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int l) {
        // Row and list are matched by index, so a row outside Despesas is ignored.
        if (!m_e->editando() || l < 0 || l >= m_e->Despesas.size()) return;
        const TLinhaNF &d = m_e->Despesas[l];
        Edit3->setText(textoNFP(d.value(QStringLiteral("nfodopnfcod"))));
        Edit4->setText(textoNFP(d.value(QStringLiteral("nfodforparcod"))));
        Edit5->setText(textoNFP(d.value(QStringLiteral("nfodnum"))));
        Edit6->setText(TextoLinha(d, "nfodserie").trimmed());
        // setText doesn't emit editingFinished, so it is emitted by hand to have the codes
        // described. Edit6 is left out because its exit is SairSerieDespesa, called directly
        // below; emitting it too would ask the question twice.
        for (QLineEdit *e : {Edit3, Edit4, Edit5}) Q_EMIT e->editingFinished();
        ExecutarTratandoExcecao([this] { SairSerieDespesa(); });
    });

    // "Itens da Nota" with the lots panel
    auto *itens = new QWidget(PageControl);
    auto *gi = new QVBoxLayout(itens);
    DBGrid2 = gradeNFP("DBGrid2", {QStringLiteral("Código"), QStringLiteral("Embalagem"), QStringLiteral("Ref."), QStringLiteral("Descrição"),
                                   QStringLiteral("Pedido"), QStringLiteral("Qtde"), QStringLiteral("Mult"), QStringLiteral("Total"), QStringLiteral("Aliq ICMS"),
                                   QStringLiteral("BC ICMS"), QStringLiteral("Valor Isento"), QStringLiteral("Valor Outros"), QStringLiteral("BC ICMS Subst"),
                                   QStringLiteral("ICMS Subst"), QStringLiteral("IPI"), QStringLiteral("Situação Tributária"), QStringLiteral("CFOP"),
                                   QStringLiteral("Desp. Não Rat."), QStringLiteral("% B. Prod."), QStringLiteral("% B. Fin."), QStringLiteral("Desp. Rat."),
                                   QStringLiteral("% Vendor"), QStringLiteral("Frete"), QStringLiteral("Seguro")},
                       itens);
    gi->addWidget(DBGrid2, 1);
    GroupLotes = new QGroupBox(QStringLiteral("Lotes"), itens);
    GroupLotes->setObjectName(QStringLiteral("GroupLotes"));
    auto *gl = new QGridLayout(GroupLotes);
    EditLtNumero = edicaoNFP(QStringLiteral("EditLtNumero"), GroupLotes);
    EditLtNumero->setMaxLength(40);
    EditLtQtde = edicaoNFP(QStringLiteral("EditLtQtde"), GroupLotes);
    DBGrid4 = gradeNFP("DBGrid4", {QStringLiteral("Número"), QStringLiteral("Qtde")}, GroupLotes);
    auto *dados = new QGroupBox(QStringLiteral("Dados do lote"), GroupLotes);
    dados->setObjectName(QStringLiteral("GroupBox4"));
    GroupDadosLote = dados;
    auto *gd = new QGridLayout(dados);
    DBEdit27 = edicaoNFP(QStringLiteral("DBEdit27"), dados, true);
    DBEdit26 = edicaoNFP(QStringLiteral("DBEdit26"), dados, true);
    DTPltValidade = new QDateEdit(dados);
    DTPltValidade->setObjectName(QStringLiteral("DTPltValidade"));
    DTPltValidade->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPltValidade->setEnabled(false);
    bbEditar = new QPushButton(QStringLiteral("Editar"), dados);
    bbEditar->setObjectName(QStringLiteral("bbEditar"));
    bbGravarLote = new QPushButton(QStringLiteral("Gravar"), dados);
    // The object names of this button and the next differ from their members, so a search by name
    // must use bbGravar and bbCancelar.
    bbGravarLote->setObjectName(QStringLiteral("bbGravar"));
    bbCancelarLote = new QPushButton(QStringLiteral("Cancelar"), dados);
    bbCancelarLote->setObjectName(QStringLiteral("bbCancelar"));
    // definirEstados enables saving and cancelling while a lot is being registered or edited, and
    // mostrarLotes decides on "Editar".
    for (auto *b : {bbEditar, bbGravarLote, bbCancelarLote}) b->setEnabled(false);
    gd->addWidget(new QLabel(QStringLiteral("Número"), dados), 0, 0);
    gd->addWidget(DBEdit27, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Data de Validade"), dados), 1, 0);
    gd->addWidget(DTPltValidade, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("Classificação"), dados), 2, 0);
    gd->addWidget(DBEdit26, 2, 1);
    gd->addWidget(bbEditar, 3, 0);
    gd->addWidget(bbGravarLote, 3, 1);
    gd->addWidget(bbCancelarLote, 3, 2);
    gl->addWidget(new QLabel(QStringLiteral("Número"), GroupLotes), 0, 0);
    gl->addWidget(EditLtNumero, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Qtde"), GroupLotes), 0, 2);
    gl->addWidget(EditLtQtde, 0, 3);
    gl->addWidget(new QLabel(QStringLiteral("Lotes usados"), GroupLotes), 1, 0);
    gl->addWidget(DBGrid4, 2, 0, 1, 4);
    gl->addWidget(dados, 0, 4, 3, 1);
    gi->addWidget(GroupLotes);
    // Decided once, when the window is built: ControlaLote is not looked at again in this window.
    GroupLotes->setVisible(m_e->ControlaLote);
    PageControl->addTab(itens, QStringLiteral("Itens da Nota"));

    // "Pagamento"
    auto *pag = new QWidget(PageControl);
    auto *gpag = new QGridLayout(pag);
    Edit1 = edicaoNFP(QStringLiteral("Edit1"), pag);
    EditTCCod = edicaoNFP(QStringLiteral("EditTCCod"), pag);
    EditTCDes = edicaoNFP(QStringLiteral("EditTCDes"), pag, true);
    Edit2 = edicaoNFP(QStringLiteral("Edit2"), pag);
    MkVenc = edicaoNFP(QStringLiteral("MkVenc"), pag);
    MkVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    bbTC = botaoLista("bbTC", pag);
    const std::pair<const char *, QWidget *> pe[] = {{"Parc.", Edit1}, {"Cobr.", EditTCCod}, {"", bbTC}, {"Descrição", EditTCDes}, {"Valor", Edit2}, {"Vencimento", MkVenc}};
    int k = 0;
    for (const auto &[r, e] : pe) {
        auto *legenda = new QLabel(QString::fromUtf8(r), pag);
        if (!legenda->text().isEmpty()) legenda->setBuddy(e);
        gpag->addWidget(legenda, 0, k);
        gpag->addWidget(e, 1, k++);
    }
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCDes});
    DBGridCP = gradeNFP("DBGridCP", {QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Vencimento")},
                        pag);
    gpag->addWidget(DBGridCP, 2, 0, 1, 6);
    PageControl->addTab(pag, QStringLiteral("Pagamento"));

    // "Arquivo XML": the confrontation report as stored with the invoice
    WebBrowser1 = new QTextBrowser(PageControl);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    PageControl->addTab(WebBrowser1, QStringLiteral("Arquivo XML"));

    // Runs each action inside ExecutarTratandoExcecao, so an exception is dealt with there instead
    // of escaping through Qt's signal delivery. f is copied into the connection, which outlives
    // this constructor.
    const auto acao = [this](QPushButton *b, auto f) { connect(b, &QPushButton::clicked, this, [f] { ExecutarTratandoExcecao([f] { f(); }); }); };
    acao(tbNovo, [this] { Novo(); });
    acao(tbGravar, [this] { Gravar(); });
    acao(tbExcluir, [this] { Excluir(); });
    acao(tbCalcular, [this] { CalcularNota(); });
    acao(tbBuscar, [this] { Buscar(); });
    acao(tbImprimir, [this] { Imprimir(); });
    acao(tbAjuda, [] { AbrirTopicoAjuda(53); });
    acao(tbCapturarXML, [this] { CapturarXML(); });
    // Calculating and capturing change the entry, so they ask for the same right as a new one;
    // their handlers check it again.
    protegerAcao(tbCalcular, TDireito::Incluir);
    protegerAcao(tbCapturarXML, TDireito::Incluir);
    // the lot's "Gravar" keeps the lot in memory: the invoice's "&Gravar" writes it
    declararSemGravacao(bbGravarLote);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // cellChanged also fires for the cells mostrar writes; qtdeAlterada tells the two apart by
    // m_mostrando.
    connect(DBGridItensPedido, &QTableWidget::cellChanged, this, &TFormNFPedCompra::qtdeAlterada);
    // The lots belong to the current item, so moving to another item redraws them.
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_gravando) mostrar();
    });
    connect(bbGravarLote, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!m_e->editando()) return;
            // With no current row the first item is meant, the same rule that mostrarLotes uses,
            // so the lot goes to the item whose lots are on show.
            const int item = DBGrid2->currentRow() < 0 ? 0 : DBGrid2->currentRow();
            // a lot without number: the warning, and nothing more
            if (DBEdit27->text().trimmed().isEmpty()) {
                MostrarMensagem(QStringLiteral("Preencha o campo número."), tmAdvertencia);
                DBEdit27->setFocus();
                return;
            }
            // A non-empty m_loteEditado means that a lot already registered is being changed: the
            // old number finds it, which allows the number itself to be changed. Otherwise this is
            // a new lot for the current item, with the quantity typed beside its number.
            if (!m_loteEditado.isEmpty()) {
                m_e->EditarLote(InteiroLinha(m_e->Itens.value(item), "nfipprocod"), m_loteEditado, DBEdit27->text(), DBEdit26->text(), DTPltValidade->date());
                m_loteEditado.clear();
            } else {
                m_e->GravarLote(item, DBEdit27->text(), DBEdit26->text(), DTPltValidade->date(), EditLtQtde->text());
                EditLtNumero->clear();
                EditLtQtde->clear();
            }
            mostrar();
        });
    });
    connect(bbCancelarLote, &QPushButton::clicked, this, [this] {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar o cadastro desse lote?"), tmConfirmacao) != mrYes) return;
        DBEdit27->clear();
        DBEdit26->clear();
        // The entry's pending lot and m_loteEditado are both dropped before mostrar, because
        // either of them would keep the lot boxes unlocked.
        m_e->CancelarLote();
        m_loteEditado.clear();
        mostrar();
    });
    // only a lot registered in this invoice, and not while one is being saved or cancelled
    connect(bbEditar, &QPushButton::clicked, this, [this] {
        // "Gravar" being enabled stands for a lot already in progress; definirEstados enables it
        // on exactly that condition.
        if (!m_e->editando() || bbGravarLote->isEnabled() || DBEdit27->text().trimmed().isEmpty()) return;
        m_e->LotePendente = false;
        // Keeps the number the lot had before editing. Being non-empty it also makes mostrar
        // unlock the lot boxes, which is why mostrar comes before the focus is set.
        m_loteEditado = DBEdit27->text();
        mostrar();
        DBEdit27->setFocus();
    });
    connect(DBGrid4, &QTableWidget::cellDoubleClicked, this, [this](int l) {
        if (!m_e->editando()) return;
        // Copied before the question opens, so the number no longer depends on the cell. Both
        // cells of a row exist, since mostrarLotes writes them together.
        const QString num = DBGrid4->item(l, 0)->text();
        const QString r = PerguntarRegistroExistente();
        const int item = DBGrid2->currentRow() < 0 ? 0 : DBGrid2->currentRow();
        if (r == QLatin1String("mrAlterar")) {
            // Only brings the line back to the boxes; the change is made when Enter in the
            // quantity runs IncluirLote.
            EditLtNumero->setText(num);
            EditLtQtde->setText(DBGrid4->item(l, 1)->text());
        } else if (r == QLatin1String("mrExcluir")) {
            // A lot line is found by product, package and number together, because the same lot
            // number may stand under another item.
            m_e->ExcluirLinhaLote(InteiroLinha(m_e->Itens.value(item), "nfipprocod"), InteiroLinha(m_e->Itens.value(item), "nfipuvessegcod"), num);
            mostrar();
        } else {
            EditLtNumero->clear();
            EditLtNumero->setFocus();
        }
    });
    // the lot of the lot line the user moves to
    connect(DBGrid4, &QTableWidget::currentCellChanged, this, [this](int l, int, int anterior) {
        // Moving between the two columns of a row changes nothing, and the moves caused by mostrar
        // resizing this grid must not start another refresh.
        if (!m_mostrando && !m_gravando && l != anterior) mostrar();
    });
    // leaving "Dados do lote" with a lot registered or edited; leaving the other document's
    // panel empties it
    m_foco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antigo, QWidget *novo) {
        if (m_mostrando || !antigo) return;
        // Moving between boxes of the panel is no exit. A null novo, when the focus leaves the
        // application, does count as one here.
        if (GroupDadosLote->isAncestorOf(antigo) && !(novo && GroupDadosLote->isAncestorOf(novo))) {
            const QString aviso = m_e->SairDadosLote(!m_loteEditado.isEmpty());
            if (!aviso.isEmpty()) {
                MostrarMensagem(aviso, tmAdvertencia);
                DBEdit27->setFocus();
            }
        }
        // Stricter than the lot test: the focus must arrive at another widget of this same window.
        // A message, a lookup list or a switch to another program keeps what was typed.
        if (PainelDespesa->isAncestorOf(antigo) && novo && !PainelDespesa->isAncestorOf(novo) && isAncestorOf(novo)) LimparPainelDespesa();
    });
    connect(DBGridCP, &QTableWidget::cellDoubleClicked, this, [this](int l) {
        if (!m_e->editando() || l >= m_e->Parcelas.size()) return;
        // A copy, not a reference into Parcelas: it stays valid while the question is open and
        // while ExcluirParcela changes the list.
        const TParcelaNFPg p = m_e->Parcelas[l];
        // the standard question: change, delete (confirmed) or cancel
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            // The instalment stays in the list while its values are in the boxes; Enter in the due
            // date sends them through IncluirParcela.
            Edit1->setText(QString::number(p.Cod));
            EditTCCod->setText(QString::number(p.Cobranca));
            EditTCDes->setText(p.CobrancaDes);
            Edit2->setText(p.Valor.paraTextoBR(2, false));
            MkVenc->setText(p.Vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        } else if (r == QLatin1String("mrExcluir")) {
            m_e->ExcluirParcela(p.Cod);
            mostrar();
        }
    });
    mostrar();
}

// Focus can still change while the base class destroys the child widgets, when m_e is already
// gone. The handler uses m_e, so it is cut off first.
TFormNFPedCompra::~TFormNFPedCompra() { disconnect(m_foco); }

// Lets the user pick one of the open orders of the current company and starts the entry from it.
// Closing the list without a choice leaves the window as it was.
void TFormNFPedCompra::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The dataset selects a single order by code; PesquisarReabrir shows the list built from sql
    // and reopens this dataset on the chosen row, from which the code is read.
    TDataSet escolhido(QStringLiteral("select pccod from pc where pccod = :0"));
    TFonteDados fonte(&escolhido);
    const TFiltroSQL sql{TEntradaPedidoCompra::SQLPedidosAbertos(), {QStringLiteral("%"), EmpresaAtual}};
    if (!PesquisarReabrir(sql, &fonte) || !escolhido.ativo() || escolhido.vazio()) return;
    NovoDoPedido(escolhido.campo(QStringLiteral("pccod")).inteiro());
}

// Starts an entry for a known order. The right is checked again because this can be called without
// passing through Novo. mostrar must run before focarCabecalho, which looks for a field that
// definirEstados has made writable.
void TFormNFPedCompra::NovoDoPedido(int pedido)
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_e->Novo(pedido);
    PageControl->setCurrentIndex(0);
    mostrar();
    focarCabecalho();
}

// Follows the order of kCabecalhoNFP, not that of Campos. Normally "nfnum" is chosen; for an
// operation of type AJ or PA, number and series are locked and "nfdemi" gets the focus. When the
// whole header is read-only, "nfnum" is the fallback.
void TFormNFPedCompra::focarCabecalho()
{
    // "Novo" is disabled by now, so the focus would be nowhere: the first header field typed in
    for (const auto &[coluna, rotulo] : kCabecalhoNFP) {
        QLineEdit *e = Campos.value(QString::fromLatin1(coluna));
        if (e && !e->isReadOnly()) {
            e->setFocus();
            return;
        }
    }
    Campos.value(QStringLiteral("nfnum"))->setFocus();
}

// Copies the typed header into m_e. mostrar rewrites the fields from NF, so a method that ends in
// mostrar has to call this first or the text just typed is lost.
void TFormNFPedCompra::lerCabecalho()
{
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i) {
        const QString &c = i.key();
        if (c == QLatin1String("nfopnfcod") || c == QLatin1String("nfdlan") || c == QLatin1String("nfqtdediasp")) continue;
        const QString t = i.value()->text().trimmed();
        if (ehDataNFP(c)) {
            // An empty mask, or a day that doesn't exist such as 31/02/2024, gives an invalid date
            // and is stored as null.
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            m_e->NF[c] = d.isValid() ? QVariant(d) : QVariant();
        } else if (ehValorNFP(c)) {
            // A blank amount stays null and doesn't become zero.
            m_e->NF[c] = t.isEmpty() ? QVariant() : QVariant::fromValue(TextoParaValor(t));
        } else if (c == QLatin1String("nfnum")) {
            // A blank number becomes 0, unlike the amounts, which become null.
            m_e->NF[c] = t.toInt();
        } else {
            m_e->NF[c] = t;
        }
    }
    // "F - FOB" is stored as "F". On the way back mostrar picks FOB for "F" and CIF for anything
    // else.
    m_e->NF[QStringLiteral("nftf")] = cbTipoFrete->currentText().left(1);
    m_e->Modelo = cbModelo->currentText();
    m_e->Observacao = Mnfobs->toPlainText();
}

// Runs the check that belongs to the field just left. The typed header is read first so that the
// check sees the new value, and mostrar comes last so that values worked out by the entry appear.
void TFormNFPedCompra::sairCampo(const QString &c)
{
    if (m_mostrando || !m_e->editando()) return;
    lerCabecalho();
    QStringList avisos;
    // The issue date is checked only while inserting, and the extension days are worked out only
    // when the date brings no warning.
    if (c == QLatin1String("nfdemi") && m_e->inserindo()) {
        const QString a = m_e->ConferirDataEmissao();
        if (!a.isEmpty()) avisos << a;
        else m_e->CalcularDiasProrrogacao();
    } else if (c == QLatin1String("nfdsai")) {
        avisos = m_e->ConferirDataSaida();
    } else if (c == QLatin1String("nfserie") || c == QLatin1String("nfnum")) {
        m_e->VerificarNotaDuplicada(false);
    } else if (c == QLatin1String("nfvodesc")) {
        m_e->SairDesconto();
    }
    // The warnings are shown before the focus goes back, so that closing a message doesn't take it
    // away again.
    for (const QString &a : avisos) MostrarMensagem(a, tmAdvertencia);
    if (!avisos.isEmpty()) Campos.value(c)->setFocus();
    mostrar();
}

// Posts a typed "Qtde. Entrada" to the entry object, which may refuse it. The first test leaves
// out cells written by mostrar, the other columns, and rows with no item behind them.
void TFormNFPedCompra::qtdeAlterada(int linha, int coluna)
{
    if (m_mostrando || coluna != 7 || linha < 0 || linha >= m_e->ItensPedido.size()) return;
    QTableWidgetItem *celula = DBGridItensPedido->item(linha, 7);
    if (!celula) return;
    const auto mostrarQtde = [this, linha, celula] {
        // Without the blocker, setText would raise cellChanged and bring the control straight back
        // into this method.
        const QSignalBlocker bloqueio(DBGridItensPedido);
        celula->setText(m_e->ItensPedido.at(linha).qtdeEntrada().paraTextoBR(2, false));
    };
    QString recusa;
    Decimal qtde;
    // A blank cell isn't parsed: the default Decimal is posted. Text that can't be read never
    // reaches the entry object.
    if (!celula->text().trimmed().isEmpty() && !Decimal::tentarLer(celula->text().trimmed(), qtde)) {
        recusa = QStringLiteral("Valor inválido para o campo.");
    } else {
        try {
            // Only ErroCaixaEntrada is taken as a refusal of the quantity; another exception
            // leaves this method.
            m_e->DefinirQtdeEntrada(linha, qtde);
        } catch (const ErroCaixaEntrada &e) {
            recusa = e.mensagem();
        }
    }
    // the cell shows the row's quantity: the one just posted, or the one kept
    mostrarQtde();
    // An accepted quantity refreshes the enabled states alone; the other texts wait for the next
    // mostrar.
    if (recusa.isEmpty()) {
        definirEstados();
        return;
    }
    // this runs while the cell's editor hands its text over: the message waits until the
    // editor has closed, and then the keys go back to the same cell
    QTimer::singleShot(0, this, [this, linha, recusa] {
        MostrarMensagem(recusa, tmAdvertencia);
        DBGridItensPedido->setFocus();
        DBGridItensPedido->setCurrentCell(linha, 7);
    });
}

// The order is read, calculate, show: without the read the calculation would use the old header,
// and mostrar would then write it over the typed text.
void TFormNFPedCompra::CalcularNota()
{
    if (!exigirDireito(TDireito::Incluir) || !m_e->editando()) return;
    lerCabecalho();
    m_e->CalcularNota();
    mostrar();
}

void TFormNFPedCompra::CapturarXML()
{
    if (!exigirDireito(TDireito::Incluir) || !m_e->editando()) return;
    lerCabecalho();
    // This object serves only to check the operation before a file is asked for;
    // ImportarArquivoXML makes its own for the import.
    TImportacaoXMLPedido importacao(*m_e);
    try {
        importacao.ValidarOperacao();
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o arquivo a importar"), QString(), QStringLiteral("NFe (*.XML *.xml)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    // An empty name means that the file dialog was cancelled.
    if (!nome.isEmpty()) ImportarArquivoXML(nome);
}

// Imports one supplier's file into the entry being typed and tells whether it went through. Right
// and state are tested again, since the method can be called without CapturarXML.
bool TFormNFPedCompra::ImportarArquivoXML(const QString &nome)
{
    if (!exigirDireito(TDireito::Incluir) || !m_e->editando()) return false;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MostrarMensagem(QStringLiteral("Não foi possível abrir o arquivo ") + nome, tmAdvertencia);
        return false;
    }
    // never more than the limit in memory: a larger file is refused by its size
    const QByteArray xml = arquivo.read(TamanhoMaximoNFeFornecedor + 1);
    // The importer works on m_e, and the header typed so far must already be there.
    lerCabecalho();
    TImportacaoXMLPedido importacao(*m_e);
    // The importer's own schema folder stays in use unless this window was given another.
    if (!PastaSchemas.isEmpty()) importacao.PastaSchemas = PastaSchemas;
    importacao.Avisar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    importacao.Confirmar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    LigarProgressoImportacao(pBImportar, importacao);
    // The report appears on this tab, so it is brought forward before the import begins.
    PageControl->setCurrentWidget(WebBrowser1);
    pBImportar->setVisible(true);
    // Its destructor hides the bar on each way out, including an exception that the catch below
    // doesn't take.
    struct EsconderProgresso {
        QProgressBar *p;
        ~EsconderProgresso() { p->setVisible(false); }
    } esconde{pBImportar};
    bool importado = false;
    try {
        importado = importacao.Importar(xml);
    } catch (const Excecao &e) {
        // Shown before the message, so the window behind it already reflects what the interrupted
        // import left in m_e.
        mostrar();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    mostrar();
    return importado;
}

// Saves through TServicoGravacaoEntradaPedido and returns nothing: a caller learns the outcome by
// asking editando() afterwards, as FormClose does.
void TFormNFPedCompra::Gravar()
{
    if (!exigirDireito(TDireito::Incluir) || !m_e->editando()) return;
    // the save's shortcut leaves the focus in the code being typed, whose exit lookup has not
    // run: that code must exist before anything is written
    try {
        ValidarCodigoLookupExistente(QApplication::focusWidget());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    lerCabecalho();
    // For an adjustment the totals are worked out here, just before saving, from the header that
    // has just been read.
    if (m_e->ehAjuste()) m_e->CalcularTotaisAjuste();
    TServicoGravacaoEntradaPedido g(*m_e);
    // while the invoice is being saved (its questions open) the item and lot grids do not move
    // the lots panel; it is shown again afterwards
    m_gravando = true;
    // Runs on success, on refusal and on an exception alike. It fires at the end of the method,
    // after the XML warning or the refusal has been shown, and clears the flag first because
    // mostrar skips the lots while it is set.
    const auto fim = qScopeGuard([this] {
        m_gravando = false;
        mostrar();
    });
    try {
        g.Gravar();
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The refusal names either a header column or a widget. "nfnum" is found in Campos;
        // "Edit1" is not, and is looked up by object name.
        if (QLineEdit *campo = Campos.value(e.caixa())) campo->setFocus();
        else if (QWidget *w = findChild<QWidget *>(e.caixa())) w->setFocus();
        return;
    }
    if (!g.AvisoArquivoXML.isEmpty()) MostrarMensagem(g.AvisoArquivoXML, tmAdvertencia);
}

// Deletes the invoice on show, and only a loaded one that isn't being edited. The service puts its
// own questions, and a false result ends here without a change to the window.
void TFormNFPedCompra::Excluir()
{
    if (!exigirDireito(TDireito::Excluir) || !m_e->temNota() || m_e->editando()) return;
    TServicoExclusaoEntradaPedido x(m_e->numero(), m_e->serie(), m_e->parceiro(), EmpresaAtual, ParceiroUsuarioLogado);
    x.Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    if (!x.Excluir()) return;
    MostrarMensagem(TServicoExclusaoEntradaPedido::MensagemSucesso(), tmInformacao);
    // m_e still holds the deleted invoice, so it is cancelled before the window is redrawn.
    m_e->Cancelar();
    mostrar();
}

void TFormNFPedCompra::Buscar()
{
    if (m_e->editando()) return;
    // An invoice is found by number, series, partner and company together, since two suppliers may
    // use the same number and series.
    TDataSet escolhida(QStringLiteral("select nfnum, nfserie, nfparcod from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3"));
    TFonteDados fonte(&escolhida);
    const TFiltroSQL sql{TEntradaPedidoCompra::SQLNotasEntrada(), {QStringLiteral("%"), EmpresaAtual}};
    if (!PesquisarReabrir(sql, &fonte) || !escolhida.ativo() || escolhida.vazio()) return;
    CarregarNota(escolhida.campo(QStringLiteral("nfnum")).inteiro(), escolhida.campo(QStringLiteral("nfserie")).texto(),
                 escolhida.campo(QStringLiteral("nfparcod")).inteiro());
}

// Replaces what the entry object holds with a stored invoice and shows it. Buscar refuses to run
// during an edit; this method makes no such test, so a direct caller must.
void TFormNFPedCompra::CarregarNota(int numero, const QString &serie, int parceiro)
{
    m_e->Carregar(numero, serie, parceiro);
    mostrar();
}

void TFormNFPedCompra::Imprimir()
{
    tbImprimir->setEnabled(false);
    // Enables the button again on each return and also if printing throws.
    struct Reabilita {
        QPushButton *b;
        ~Reabilita() { b->setEnabled(true); }
    } r{tbImprimir};
    // Without an invoice nfcod is 0, so one test covers both an empty window and an invoice with
    // no code.
    const int nfcod = m_e->temNota() ? InteiroLinha(m_e->NF, "nfcod") : 0;
    if (nfcod <= 0 || m_e->editando()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    ImprimirNotaEntrada(nfcod);
}

// Finds the boxes by type, so the read-only descriptions are cleared too, and a box added to the
// panel later is included without change here.
void TFormNFPedCompra::LimparPainelDespesa()
{
    for (QLineEdit *e : PainelDespesa->findChildren<QLineEdit *>()) e->clear();
}

// Runs on leaving the series of an expense, the point at which its document is identified. It
// first refuses an expense already in the system, then looks for it among those of this entry and
// asks whether to change or delete it.
void TFormNFPedCompra::SairSerieDespesa()
{
    if (!m_e->editando() || Edit6->text().trimmed().isEmpty()) return;
    if (m_e->DespesaJaLancada(Edit5->text(), Edit6->text(), Edit4->text())) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        // With the series empty, the next exit of this field returns at the first test and the
        // message isn't repeated.
        Edit6->clear();
        return;
    }
    // Operation, supplier, number and series must all be filled before the row is looked for;
    // until then leaving the series has no further effect.
    for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6})
        if (e->text().trimmed().isEmpty()) return;
    const int i = m_e->IndiceDespesa(Edit4->text(), Edit5->text(), Edit6->text());
    if (i < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // A reference, so a changed operation is written straight into the entry's own list.
        // Nothing may be added to or removed from Despesas while it is in use.
        TLinhaNF &d = m_e->Despesas[i];
        // a changed operation is taken into the row; otherwise the edit shows the row's
        if (Edit3->text().trimmed().toInt() != InteiroLinha(d, "nfodopnfcod")) d[QStringLiteral("nfodopnfcod")] = Edit3->text().trimmed().toInt();
        else Edit3->setText(QString::number(InteiroLinha(d, "nfodopnfcod")));
        const auto data = [&d](const char *c) { return d.value(QLatin1String(c)).toDate().toString(QStringLiteral("dd/MM/yyyy")); };
        MKDEmi->setText(data("nfoddemi"));
        MKDSaid->setText(data("nfoddsai"));
        MKVencDesp->setText(data("nfoddvenc"));
        Edit7->setText(DecimalLinha(d, "nfodbcicms").paraTextoBR(2, false));
        Edit8->setText(DecimalLinha(d, "nfodvicms").paraTextoBR(2, false));
        Edit9->setText(DecimalLinha(d, "nfodvc").paraTextoBR(2, false));
        EditTCODCod->setText(textoNFP(d.value(QStringLiteral("nfodtccod"))));
        // Emitted by hand because setText doesn't do it: this runs the charge type's lookup and
        // fills in its description.
        Q_EMIT EditTCODCod->editingFinished();
    } else if (r == QLatin1String("mrExcluir")) {
        m_e->Despesas.removeAt(i);
        LimparPainelDespesa();
        mostrar();
    } else {
        LimparPainelDespesa();
    }
}

// Adds the typed instalment, or replaces one brought back to the boxes, as GravarParcela decides.
// It runs on Enter in the due date, so there is no button for it.
void TFormNFPedCompra::IncluirParcela()
{
    if (!m_e->editando()) return;
    // Makes an issue date typed a moment ago count in the test below, and keeps the header from
    // being overwritten by the final mostrar.
    lerCabecalho();
    if (!m_e->NF.value(QStringLiteral("nfdemi")).toDate().isValid()) {
        MostrarMensagem(QStringLiteral("Informe a data de emissão da nota."), tmAdvertencia);
        return;
    }
    TParcelaDigitada p{Edit1->text(), EditTCCod->text(), EditTCDes->text(), Edit2->text(), MkVenc->text()};
    QString caixa;
    if (!m_e->ValidarParcela(p, caixa)) {
        // The validation reports through m_e's own callback, so what is left here is to move the
        // focus to the box it named.
        if (QWidget *w = findChild<QWidget *>(caixa)) w->setFocus();
        return;
    }
    m_e->GravarParcela(p);
    for (QLineEdit *e : {Edit1, EditTCCod, EditTCDes, Edit2, MkVenc}) e->clear();
    Edit1->setFocus();
    mostrar();
}

// Takes the typed lot number and quantity for the current item. A lot that validates is added at
// once; otherwise its details are asked for in "Dados do lote", and the lot button completes the
// work. Nothing happens without items.
void TFormNFPedCompra::IncluirLote()
{
    if (!m_e->editando() || m_e->Itens.isEmpty()) return;
    const int item = DBGrid2->currentRow() < 0 ? 0 : DBGrid2->currentRow();
    try {
        if (m_e->ValidarLoteDigitado(item, EditLtNumero->text(), EditLtQtde->text())) {
            m_e->IncluirLoteItem(item, EditLtNumero->text(), EditLtQtde->text());
            EditLtNumero->clear();
            EditLtQtde->clear();
            EditLtNumero->setFocus();
        } else {
            DBEdit27->setText(EditLtNumero->text().trimmed());
            // Proposes the expiry date of the pending lot when there is one, otherwise today.
            DTPltValidade->setDate(m_e->NovoLote ? m_e->NovoLote->Validade : QDate::currentDate());
            DBEdit27->setFocus();
        }
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        if (QWidget *w = findChild<QWidget *>(e.caixa())) w->setFocus();
        // Returns without mostrar, so the number and quantity stay in their boxes to be corrected.
        return;
    }
    // Unlocks the lot boxes when NovoLote has been set. The number copied above survives, because
    // mostrarLotes doesn't write over those boxes while a lot is pending.
    mostrar();
}

// Derives what is enabled from the state of m_e alone, so it can be called at any time and in any
// order. It changes no text.
void TFormNFPedCompra::definirEstados()
{
    const bool ed = m_e->editando();
    tbNovo->setEnabled(!ed);
    tbBuscar->setEnabled(!ed);
    tbExcluir->setEnabled(!ed && m_e->temNota() && permiteAcao(TDireito::Excluir));
    tbImprimir->setEnabled(!ed);
    tbCalcular->setEnabled(ed && m_e->CalcularHabilitado);
    tbGravar->setEnabled(ed && m_e->GravarHabilitado && permiteAcao(TDireito::Incluir));
    tbCapturarXML->setEnabled(ed);
    cbModelo->setEnabled(ed);
    Mnfobs->setReadOnly(!ed);
    // Instalments are typed only when the operation generates accounts; the boxes are greyed
    // otherwise.
    const bool parcelas = ed && m_e->Operacao.geraContas;
    for (QLineEdit *e : {Edit1, EditTCCod, Edit2, MkVenc}) {
        e->setEnabled(parcelas);
        e->setStyleSheet(parcelas ? QString() : QStringLiteral("background-color: #d4d0c8;"));
    }
    const QString tipo = m_e->Operacao.tipoOperacao.trimmed();
    // For operation types AJ and PA the number and the series can't be typed, even during an edit.
    const bool ajuste = tipo == QLatin1String("AJ") || tipo == QLatin1String("PA");
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i) {
        const QString &c = i.key();
        const bool ro = !ed || c == QLatin1String("nfopnfcod") || c == QLatin1String("nfqtdediasp") || c == QLatin1String("nfdlan") ||
                        (ajuste && (c == QLatin1String("nfnum") || c == QLatin1String("nfserie")));
        i.value()->setReadOnly(ro);
    }
    GroupLotes->setEnabled(ed && !m_e->Itens.isEmpty());
    bbTC->setEnabled(parcelas);
    PainelDespesa->setEnabled(ed);
    // A new lot waiting for its details or a registered one being changed: the two cases unlock
    // the same boxes. mostrarLotes uses the same condition to leave them alone, so keep both in
    // step.
    const bool loteEmEdicao = m_e->NovoLote.has_value() || !m_loteEditado.isEmpty();
    bbGravarLote->setEnabled(loteEmEdicao);
    bbCancelarLote->setEnabled(loteEmEdicao);
    DTPltValidade->setEnabled(loteEmEdicao);
    DBEdit27->setReadOnly(!loteEmEdicao);
    DBEdit26->setReadOnly(!loteEmEdicao);
}

// Redraws the window from m_e, and so discards header text that lerCabecalho hasn't taken yet.
// Grid cells are updated in place through celulaNFP, which keeps the current cell.
void TFormNFPedCompra::mostrar()
{
    // Raised for the whole redraw, because setting texts and resizing grids fires signals that the
    // handlers would otherwise take for typing.
    m_mostrando = true;
    const TEntradaPedidoCompra &e = *m_e;
    EditPed->setText(e.pedido() > 0 ? QString::number(e.pedido()) : QString());
    EditCNPJ->setText(e.PedidoCNPJ);
    EditForDes->setText(e.PedidoFornecedor);
    EditOpNFDes->setText(e.OperacaoDes);
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i) i.value()->setText(textoNFP(e.NF.value(i.key())));
    cbTipoFrete->setCurrentIndex(TextoLinha(e.NF, "nftf").trimmed() == QLatin1String("F") ? 1 : 0);
    cbModelo->setCurrentText(e.Modelo);
    // setPlainText would send the cursor to the start and drop the undo history, so it is called
    // only when the text differs.
    if (Mnfobs->toPlainText() != e.Observacao) Mnfobs->setPlainText(e.Observacao);
    // The report is loaded only when it has changed, so other refreshes don't disturb the user's
    // reading position; a new one is scrolled to its end.
    if (e.HTMLImportacao != m_htmlMostrado) {
        m_htmlMostrado = e.HTMLImportacao;
        WebBrowser1->setHtml(e.HTMLImportacao.isEmpty() ? QString() : HTMLPedido::Pagina(e.HTMLImportacao));
        WebBrowser1->verticalScrollBar()->setValue(WebBrowser1->verticalScrollBar()->maximum());
    }

    DBGridItensPedido->setRowCount(e.ItensPedido.size());
    for (int l = 0; l < e.ItensPedido.size(); ++l) {
        const TItemPedidoEntrada &i = e.ItensPedido[l];
        const QStringList v{QString::number(i.produto()), i.ProRef, i.ProDes, TextoLinha(i.Linha, "pciuveun"),
                            DecimalLinha(i.Linha, "pciprcompra").paraTextoBR(2, false), DecimalLinha(i.Linha, "pciuvemult").paraTextoBR(0, false),
                            i.qtde().paraTextoBR(2, false), i.qtdeEntrada().paraTextoBR(2, false)};
        // Index 7 is "Qtde. Entrada", the same index that qtdeAlterada and the numeric cell editor
        // use.
        for (int c = 0; c < v.size(); ++c) celulaNFP(DBGridItensPedido, l, c, v[c], c == 7 && e.editando());
    }
    DBGrid2->setRowCount(e.Itens.size());
    // Must follow the captions of DBGrid2 position by position, all 24 of them. Positions 2 and 3
    // are empty because reference and description come from DescricaoProduto instead of the row.
    const char *colunasItens[] = {"nfipprocod", "nfipuvessegcod", "", "", "nfippcod", "nfiqtde", "nfipuvemult", "nfivt", "nfialiqicms", "nfivbcicms",
                                  "nfivisento", "nfivoutros", "nfivbcicmsret", "nfivret", "nfivipi", "nfigtcst", "nfigtcfopcod", "nfivdespnrat",
                                  "nfipercbonpr", "nfipercbonfi", "nfivdesprat", "nfivendor", "nfi_frete", "nfi_seguro"};
    for (int l = 0; l < e.Itens.size(); ++l) {
        const TLinhaNF &i = e.Itens[l];
        QString ref;
        const QString des = m_e->DescricaoProduto(InteiroLinha(i, "nfipprocod"), InteiroLinha(i, "nfipuvessegcod"), &ref);
        for (int c = 0; c < 24; ++c) {
            const QString t = c == 2 ? ref : c == 3 ? des : textoNFP(i.value(QLatin1String(colunasItens[c])));
            celulaNFP(DBGrid2, l, c, t);
        }
    }
    DBGrid1->setRowCount(e.Despesas.size());
    for (int l = 0; l < e.Despesas.size(); ++l) {
        const TLinhaNF &d = e.Despesas[l];
        // Position 9, "Descrição", has no column in the row and its cell stays blank.
        const char *cs[] = {"nfodopnfcod", "nfodforparcod", "nfodnum", "nfodserie", "nfoddemi", "nfoddsai", "nfodbcicms", "nfodvicms", "nfodtccod", "",
                            "nfodvc", "nfoddvenc"};
        for (int c = 0; c < 12; ++c) celulaNFP(DBGrid1, l, c, *cs[c] ? textoNFP(d.value(QLatin1String(cs[c]))) : QString());
    }
    DBGridCP->setRowCount(e.Parcelas.size());
    for (int l = 0; l < e.Parcelas.size(); ++l) {
        const TParcelaNFPg &p = e.Parcelas[l];
        const QStringList v{QString::number(p.Cod), QString::number(p.Cobranca), p.CobrancaDes, p.Valor.paraTextoBR(2, false),
                            p.Vencimento.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < v.size(); ++c) celulaNFP(DBGridCP, l, c, v[c]);
    }
    // the lots of the current item; not while the invoice is being saved
    if (!m_gravando) mostrarLotes();
    definirEstados();
    m_mostrando = false;
}

// Lists the current item's lot lines and shows the lot of the selected one. The list returned
// holds positions in m_e->LinhasLote, not the lines themselves.
void TFormNFPedCompra::mostrarLotes()
{
    const QList<int> lotes = m_e->LinhasLoteDoItem(DBGrid2->currentRow() < 0 ? 0 : DBGrid2->currentRow());
    // Read before setRowCount, which may move the current row when the list gets shorter.
    const int linhaLote = DBGrid4->currentRow();
    DBGrid4->setRowCount(lotes.size());
    for (int l = 0; l < lotes.size(); ++l) {
        celulaNFP(DBGrid4, l, 0, m_e->LinhasLote[lotes[l]].Numero);
        celulaNFP(DBGrid4, l, 1, QString::number(m_e->LinhasLote[lotes[l]].Qtde));
    }
    const bool loteEmEdicao = m_e->NovoLote.has_value() || !m_loteEditado.isEmpty();
    // While a lot is pending or being edited the boxes hold typed text and are left as they are.
    if (!lotes.isEmpty() && !loteEmEdicao) {
        // With positions 2, 5 and 7 listed, current row 1 shows LinhasLote[5]; row -1 (none
        // current) or a row past the end falls back to the first, LinhasLote[2].
        const TLinhaLoteNF &ll = m_e->LinhasLote[lotes.value(linhaLote, lotes.first())];
        if (ll.Produto > 0 && !ll.Numero.isEmpty()) {
            DBEdit27->setText(ll.Numero);
            DBEdit26->setText(ll.Classificacao);
            DTPltValidade->setDate(ll.Validade);
        }
        // "Editar": a current line of a lot not stored yet, with "Gravar" off
        bbEditar->setEnabled(ll.Id == 0 && m_e->editando());
    } else {
        bbEditar->setEnabled(false);
    }
}

// Goes by the widget that has the focus, not by sender. Setting tecla to a null character swallows
// the key; what isn't swallowed goes on to the base class.
void TFormNFPedCompra::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (tecla == QChar(13) || tecla == QChar(10)) {
        QWidget *foco = focusWidget();
        // Enter in the last box of a group confirms the group: the due date adds the instalment
        // and the lot quantity adds the lot. Elsewhere Enter is left to the base class.
        if (foco == MkVenc) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirParcela(); });
            return;
        }
        if (foco == EditLtQtde) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirLote(); });
            return;
        }
    }
    // the header's amounts: digits and one decimal comma ("." becomes it)
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i)
        if (i.value() == focusWidget() && ehValorNFP(i.key())) {
            // With text selected the filter is given an empty string, because the key is about to
            // replace the selection and a comma inside it shouldn't count.
            FiltrarTeclaValor(tecla, i.value()->hasSelectedText() ? QString() : i.value()->text(), false, false);
            if (tecla.isNull()) return;
        }
    // the instalment number, value and due date, the lot quantity: digits and the comma
    if ((focusWidget() == Edit1 || focusWidget() == MkVenc || focusWidget() == EditLtQtde || focusWidget() == Edit2 || focusWidget() == EditTCCod) &&
        tecla.isPrint() && !tecla.isDigit() && tecla != QChar(u','))
    {
        tecla = QChar();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormNFPedCompra::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_e->editando()) {
        // The key is swallowed whatever the answer, so that Escape during an edit doesn't also
        // reach the base class.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_e->Cancelar();
            mostrar();
            // After Cancelar the header is read-only, so this ends on "nfnum".
            focarCabecalho();
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Offers to save an entry still being edited. Cancel keeps the window open, yes saves, and any
// other answer drops the entry.
void TFormNFPedCompra::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_e->editando()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            ExecutarTratandoExcecao([this] { Gravar(); });
            // Gravar reports its own refusals and returns nothing, so an entry still in edit is
            // the sign that it wasn't saved; the window then stays open and what was typed is
            // kept.
            if (m_e->editando()) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else {
            m_e->Cancelar();
        }
    }
    TFormBase::FormClose(sender, acao);
}
