/*
 * Runs the fiscal printer's chores from one tabbed window: coupons for invoices that lack one,
 * cancellation of the last coupon, fiscal reports, SPED and Sintegra imports, memory download, and
 * the rates and payment forms programmed in the printer. The constructor builds the tabs in code
 * and wires the buttons to the handlers below. Printer commands pass through m_impressora, which
 * is the recording wrapper held in m_registro. Most handlers first send the port, model and speed
 * now on screen with ConfigurarImpressoraECF and go on only if its return code is accepted. The
 * invoice list lives in three places matched by row number: the DBGrid2 rows, NotasSelecionadas
 * and Marcas.
 */
#include "counter/ecf/FormECFUtil.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RegistroComandosECF.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoVariant.h"
#include "framework/devices/ProgramacaoECF.h"
#include "framework/data/FormatoCampo.h"
#include "framework/text/TextoParaValor.h"
#include "framework/grid/GridCustomizado.h"
#include "counter/ecf/CancelamentoECF.h"
#include "counter/ecf/CupomNotaECF.h"
#include "counter/ecf/DownloadMFDECF.h"
#include "counter/ecf/ImportacaoECF.h"
#include "counter/ecf/UtilitarioECF.h"
#include "counter/varejo/FormCat52.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QFont>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Month names in calendar order, so a combo index plus one is the month number; the import
// handlers count on that.
const QStringList &MesesECFUtil()
{
    // Built once on the first call and kept for the life of the program, which is why a reference
    // to it can be returned.
    static const QStringList m{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),    QStringLiteral("Abril"),
                               QStringLiteral("Maio"),    QStringLiteral("Junho"),     QStringLiteral("Julho"),    QStringLiteral("Agosto"),
                               QStringLiteral("Setembro"), QStringLiteral("Outubro"),  QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
    return m;
}

// Creates a line edit owned by its parent and gives it an object name. The default leaves it
// editable; the cancellation groups and the file boxes pass true.
QLineEdit *EditECFUtil(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QPushButton *BotaoECFUtil(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// Delegates to the constructor below with the printer currently in use, so both ways of opening
// the window share one setup.
TFormECFUtil::TFormECFUtil(QWidget *pai) : TFormECFUtil(ImpressoraFiscalAtual(), pai) {}

// Wraps the given printer in a command recorder that is handed the path of erro.txt in the work
// folder, then binds m_impressora to the wrapper rather than to the printer itself. The class must
// declare m_registro before m_impressora, since members are initialised in declaration order and
// the reference is taken from the pointer. The caller keeps ownership of the printer, which has to
// outlive the window.
TFormECFUtil::TFormECFUtil(IImpressoraFiscal &impressora, QWidget *pai)
    : TFormBase(pai), m_registro(std::make_unique<TRegistroComandosECF>(impressora, QDir(PastaTrabalhoECF()).filePath(QStringLiteral("erro.txt")))),
      m_impressora(*m_registro)
{
    setObjectName(QStringLiteral("FormECFUtil"));
    setWindowTitle(QStringLiteral("Utilitário ECF"));
    // Closing destroys the window, so it must be created with new. The destructor is also where
    // the printer settings are stored.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 640);
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(new QLabel(QStringLiteral("UTILITÁRIO ECF [17.01.05.01]"), this));

    auto *conf = new QGroupBox(QStringLiteral("Configurações da Impressora"), this);
    auto *hc = new QHBoxLayout(conf);
    EditPorta = EditECFUtil(conf, "EditPorta");
    cbTipo = new QComboBox(conf);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The order matters: the index is cast to TModeloECF, stored in the registry and sent with the
    // configuration, so 0 has to stay Daruma and 1 Bematech.
    cbTipo->addItems({QStringLiteral("Daruma"), QStringLiteral("Bematech")});
    EditBaud = EditECFUtil(conf, "EditBaud");
    hc->addWidget(new QLabel(QStringLiteral("Porta"), conf));
    hc->addWidget(EditPorta);
    hc->addWidget(new QLabel(QStringLiteral("Tipo"), conf));
    hc->addWidget(cbTipo);
    hc->addWidget(new QLabel(QStringLiteral("Velocidade"), conf));
    hc->addWidget(EditBaud);
    hc->addStretch();
    v->addWidget(conf);

    // Handlers refer to the first two pages by position: 0 is the coupon printing page and 1 the
    // cancellation page. A tab added ahead of them would need those numbers changed too.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);

    // "Impressão de Cupom": the invoices still without a coupon
    auto *imp = new QWidget(PageControl1);
    auto *vi = new QVBoxLayout(imp);
    auto *filtros = new QGridLayout;
    Editnfnum = EditECFUtil(imp, "Editnfnum");
    Editpar = EditECFUtil(imp, "Editpar");
    ComboFlagV = new QComboBox(imp);
    ComboFlagV->setObjectName(QStringLiteral("ComboFlagV"));
    // The index is cast to TFiltroNotasECF::Comparacao in bbSelecionarClick, so the items must
    // keep the order of that enum. Index 2, "Entre", is the one that uses the second value.
    ComboFlagV->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    Edit1 = EditECFUtil(imp, "Edit1");
    Edit3 = EditECFUtil(imp, "Edit3");
    auto *lblEntre = new QLabel(QStringLiteral("e"), imp);
    lblEntre->setObjectName(QStringLiteral("Lblentre"));
    // The label and the second value start hidden because the combo opens on index 0; the handler
    // connected further down shows them for "Entre".
    lblEntre->hide();
    Edit3->hide();
    // Read once and reused for the invoice period, the month and year of the import tabs and the
    // period of the memory download, so they all start from the same day.
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, imp);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, imp);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), imp);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    ComboData = new QComboBox(imp);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // Same rule as the comparison combo: the index becomes a TFiltroNotasECF::ColunaData.
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    bbSelecionar = BotaoECFUtil(imp, "bbSelecionar", QStringLiteral("&Selecionar"));
    filtros->addWidget(new QLabel(QStringLiteral("Número"), imp), 0, 0);
    filtros->addWidget(Editnfnum, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Parceiro"), imp), 0, 2);
    filtros->addWidget(Editpar, 0, 3);
    filtros->addWidget(ComboFlagV, 1, 0);
    filtros->addWidget(Edit1, 1, 1);
    filtros->addWidget(lblEntre, 1, 2);
    filtros->addWidget(Edit3, 1, 3);
    filtros->addWidget(ComboData, 2, 0);
    filtros->addWidget(Dti, 2, 1);
    filtros->addWidget(Dtf, 2, 2);
    filtros->addWidget(CheckQData, 2, 3);
    filtros->addWidget(bbSelecionar, 2, 4);
    vi->addLayout(filtros);
    // Column 0 holds the mark; the other five are filled by bbSelecionarClick in the order of
    // these headings.
    DBGrid2 = new QTableWidget(0, 6, imp);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels(
        {QStringLiteral("X"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("Lançamento")});
    // Cells can't be typed over, so the mark shown in column 0 changes through MarcarNota and
    // MarcarTodas, which update Marcas along with it.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();
    bbImprimir = BotaoECFUtil(imp, "bbImprimir", QStringLiteral("Imprimir Cupom Fiscal"));
    vi->addWidget(bbImprimir, 0, Qt::AlignLeft);
    PageControl2 = new QTabWidget(imp);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addTab(DBGrid2, QStringLiteral("Notas"));
    // the coupon tape as the printer goes
    wbBobina = new QTextBrowser(PageControl2);
    wbBobina->setObjectName(QStringLiteral("wbBobina"));
    wbBobina->setFont(QFont(QStringLiteral("Courier New")));
    PageControl2->addTab(wbBobina, QStringLiteral("Saída"));
    vi->addWidget(PageControl2, 1);
    PageControl1->addTab(imp, QStringLiteral("Impressão de Cupom"));
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);
    // lblEntre is a local pointer, so it is captured by value; the label itself lives on as a
    // child of the page.
    connect(ComboFlagV, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, lblEntre](int i) {
        lblEntre->setVisible(i == 2);
        Edit3->setVisible(i == 2);
    });

    // "Cancelamento de Cupom"
    // the sale's data and the coupon's, read-only, in their groups
    auto *canc = new QWidget(PageControl1);
    auto *vc = new QVBoxLayout(canc);
    auto *venda = new QGroupBox(QStringLiteral("Dados da Venda"), canc);
    venda->setObjectName(QStringLiteral("GroupBoxDadosVenda"));
    auto *cupom = new QGroupBox(QStringLiteral("Dados do Cupom"), canc);
    cupom->setObjectName(QStringLiteral("GroupBoxDadosCupom"));
    auto *fv = new QFormLayout(venda);
    auto *fcp = new QFormLayout(cupom);
    // Takes the member pointer by reference, so one call both creates the read-only edit and
    // stores it in the class. CarregarUltimoCupom fills these edits later.
    const auto somente = [](QGroupBox *g, QFormLayout *f, QLineEdit *&e, const char *nome, const QString &rotulo) {
        e = EditECFUtil(g, nome, true);
        f->addRow(rotulo, e);
    };
    somente(venda, fv, EditCancNFCod, "EditCancNFCod", QStringLiteral("Código"));
    somente(venda, fv, EditCancNFNum, "EditCancNFNum", QStringLiteral("Número"));
    somente(venda, fv, EditCancNFSerie, "EditCancNFSerie", QStringLiteral("Série"));
    somente(venda, fv, EditCancNFParcod, "EditCancNFParcod", QStringLiteral("Cliente"));
    somente(venda, fv, EditCancNFParDes, "EditCancNFParDes", QString());
    somente(venda, fv, EditCancNFvl, "EditCancNFvl", QStringLiteral("Valor"));
    somente(cupom, fcp, EditCancECFNum, "EditCancECFNum", QStringLiteral("Número Cupom"));
    somente(cupom, fcp, EditCancECFSerie, "EditCancECFSerie", QStringLiteral("Série Cupom"));
    vc->addWidget(venda);
    vc->addWidget(cupom);
    Button6 = BotaoECFUtil(canc, "Button6", QStringLiteral("Cancelar Cupom"));
    vc->addWidget(Button6);
    vc->addStretch();
    PageControl1->addTab(canc, QStringLiteral("Cancelamento de Cupom"));

    // "Relatórios Fiscais"
    auto *rel = new QWidget(PageControl1);
    auto *vr = new QVBoxLayout(rel);
    auto *br = new QHBoxLayout;
    Button1 = BotaoECFUtil(rel, "Button1", QStringLiteral("Totalizadores Parciais"));
    bbReducaoZ = BotaoECFUtil(rel, "bbReducaoZ", QStringLiteral("Redução Z"));
    bbLeituraX = BotaoECFUtil(rel, "bbLeituraX", QStringLiteral("Leitura X"));
    bbCat52 = BotaoECFUtil(rel, "bbCat52", QStringLiteral("CAT52"));
    for (QPushButton *b : {Button1, bbReducaoZ, bbLeituraX, bbCat52}) br->addWidget(b);
    br->addStretch();
    vr->addLayout(br);
    Memo1 = new QPlainTextEdit(rel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    vr->addWidget(Memo1, 1);
    PageControl1->addTab(rel, QStringLiteral("Relatórios Fiscais"));

    // "SPED" and "Sintegra"
    const auto aba = [&](const QString &titulo, QComboBox *&mes, QSpinBox *&ano, QComboBox *&tipo, QLineEdit *&arquivo, QPushButton *&botao,
                         const char *sufixo, const QString &textoBotao, const QString &gerar) {
        // Builds one import page and hands its widgets back through the reference parameters, so
        // SPED and Sintegra differ only in texts, members and name suffix.
        auto *w = new QWidget(PageControl1);
        auto *f = new QFormLayout(w);
        mes = new QComboBox(w);
        mes->setObjectName(QStringLiteral("ComboMes") + QString::fromLatin1(sufixo));
        mes->addItems(MesesECFUtil());
        // QDate months run from 1 to 12 and combo indexes from 0 to 11: March is 3, selects index
        // 2, and the import handler adds 1 to get 3 again.
        mes->setCurrentIndex(hoje.month() - 1);
        ano = new QSpinBox(w);
        ano->setObjectName(QStringLiteral("EditAno") + QString::fromLatin1(sufixo));
        ano->setRange(1900, 9999);
        ano->setValue(hoje.year());
        tipo = new QComboBox(w);
        tipo->setObjectName(QStringLiteral("cbMFD") + QString::fromLatin1(sufixo));
        // Index 0 generates the month from the printer and index 1 takes a file already on disk;
        // the import handlers test for 1.
        tipo->addItems({gerar, QStringLiteral("Importar Arquivo existente")});
        arquivo = EditECFUtil(w, "EditArq", true);
        // Replaces the name given on creation, so the two pages end up with EditArqSPED and
        // EditArqSintegra.
        arquivo->setObjectName(QStringLiteral("EditArq") + QString::fromLatin1(sufixo));
        botao = new QPushButton(textoBotao, w);
        f->addRow(QStringLiteral("Mês"), mes);
        f->addRow(QStringLiteral("Ano"), ano);
        f->addRow(tipo);
        f->addRow(arquivo);
        f->addRow(botao);
        PageControl1->addTab(w, titulo);
        // arquivo is a reference parameter that ends with this call, while the connection below
        // stays alive. The copy gives the lambda the pointer itself to keep.
        QLineEdit *a = arquivo;
        // activated fires on a user's choice even when the item is already the current one, so
        // picking the import option again reopens the file dialog. The old path is cleared first,
        // which means that going back to generation leaves no stale file behind.
        connect(tipo, qOverload<int>(&QComboBox::activated), this, [this, a, titulo](int i) {
            a->clear();
            if (i == 1) a->setText(EscolherArquivo(this, QStringLiteral("Selecione o arquivo ") + titulo, PastaTrabalhoECF()));
        });
    };
    aba(QStringLiteral("SPED"), ComboMesSPED, EditAnoSPED, cbMFDSPED, EditArqSPED, bbImportarSPED, "SPED", QStringLiteral("Importar SPED"),
        QStringLiteral("Gerar Arquivo SPED"));
    // The page builder doesn't name the button, so that is done here, once the member has been
    // set.
    bbImportarSPED->setObjectName(QStringLiteral("bbImportarSPED"));
    aba(QStringLiteral("Sintegra"), ComboMesSintegra, EditAnoSintegra, cbMFDSintegra, EditArqSintegra, bbImportarSintegra, "Sintegra",
        QStringLiteral("Importar Sintegra"), QStringLiteral("Gerar Arquivo Sintegra"));
    bbImportarSintegra->setObjectName(QStringLiteral("bbImportarSintegra"));

    // "Download MFD": the printer's memory of a period or of a range of COO
    auto *mfd = new QWidget(PageControl1);
    auto *fm = new QFormLayout(mfd);
    cbTipoMFD = new QComboBox(mfd);
    cbTipoMFD->setObjectName(QStringLiteral("cbTipoMFD"));
    cbTipoMFD->addItems({QStringLiteral("Por Data"), QStringLiteral("Por COO")});
    dtiMFD = new QDateEdit(hoje, mfd);
    dtiMFD->setObjectName(QStringLiteral("dtiMFD"));
    dtfMFD = new QDateEdit(hoje, mfd);
    dtfMFD->setObjectName(QStringLiteral("dtfMFD"));
    EditCOOIni = EditECFUtil(mfd, "EditCOOIni");
    EditCOOFim = EditECFUtil(mfd, "EditCOOFim");
    Button4 = BotaoECFUtil(mfd, "Button4", QStringLiteral("Download MFD"));
    MemoMFD = new QPlainTextEdit(mfd);
    MemoMFD->setObjectName(QStringLiteral("MemoMFD"));
    MemoMFD->setReadOnly(true);
    fm->addRow(cbTipoMFD);
    fm->addRow(QStringLiteral("Inicio"), dtiMFD);
    fm->addRow(QStringLiteral("Fim"), dtfMFD);
    fm->addRow(QStringLiteral("COO Inicial"), EditCOOIni);
    fm->addRow(QStringLiteral("COO Final"), EditCOOFim);
    fm->addRow(Button4);
    fm->addRow(MemoMFD);
    PageControl1->addTab(mfd, QStringLiteral("Download MFD"));
    // Enables the two dates for index 0 or the two COO edits for index 1, never both pairs.
    const auto faixaMFD = [this](int i) {
        dtiMFD->setEnabled(i == 0);
        dtfMFD->setEnabled(i == 0);
        EditCOOIni->setEnabled(i == 1);
        EditCOOFim->setEnabled(i == 1);
    };
    // The combo already stands at index 0 and sends no signal for it once connected, so the first
    // state has to be applied by hand.
    faixaMFD(0);
    connect(cbTipoMFD, qOverload<int>(&QComboBox::currentIndexChanged), this, faixaMFD);

    // "Alíquotas" and "Cobranças": what the printer has programmed, and one more
    const auto programacao = [&](const QString &titulo, QLineEdit *&edit, const char *nomeEdit, QLineEdit **tipo, QPushButton *&botao,
                                 const char *nomeBotao, const QString &textoBotao, QPlainTextEdit *&memo, const char *nomeMemo, const QString &existentes) {
        auto *w = new QWidget(PageControl1);
        auto *f = new QFormLayout(w);
        edit = EditECFUtil(w, nomeEdit);
        f->addRow(titulo, edit);
        // The type edit exists on the rates page alone; the charges page passes a null pointer and
        // skips this row.
        if (tipo) {
            *tipo = EditECFUtil(w, "EditAliqTipo");
            (*tipo)->setText(QStringLiteral("T"));
            f->addRow(QStringLiteral("Tipo"), *tipo);
        }
        botao = BotaoECFUtil(w, nomeBotao, textoBotao);
        f->addRow(botao);
        memo = new QPlainTextEdit(w);
        memo->setObjectName(QString::fromLatin1(nomeMemo));
        memo->setReadOnly(true);
        f->addRow(existentes, memo);
        // The caption is chosen by comparing the row title with the exact text "Aliquota", without
        // accent. Rewording that title in the call below would label the rates page "Cobranças".
        PageControl1->addTab(w, titulo == QLatin1String("Aliquota") ? QStringLiteral("Alíquotas") : QStringLiteral("Cobranças"));
        return w;
    };
    // The returned page is kept so that the tab handler can recognise it by pointer instead of by
    // position.
    QWidget *abaAliq = programacao(QStringLiteral("Aliquota"), EditAliq, "EditAliq", &EditAliqTipo, Button3, "Button3", QStringLiteral("Cadastrar Aliq"),
                                   MemoAliq, "MemoAliq", QStringLiteral("Alíquotas Existentes"));
    QWidget *abaCob = programacao(QStringLiteral("Cobrança"), EditCob, "EditCob", nullptr, Button5, "Button5", QStringLiteral("Cadastrar Cobrança"),
                                  MemoCob, "MemoCob", QStringLiteral("Cobranças Existentes"));

    // These three keys are written back by the destructor, so the window reopens with the last
    // values used.
    EditPorta->setText(LerRegistroUsuario(QStringLiteral("ecf_porta")));
    // toInt gives 0 for an empty or non-numeric text, and qBound holds the rest within the two
    // items: a missing value selects Daruma, and a stored "5" becomes 1, Bematech.
    cbTipo->setCurrentIndex(qBound(0, LerRegistroUsuario(QStringLiteral("ecf_tipo")).toInt(), 1));
    EditBaud->setText(LerRegistroUsuario(QStringLiteral("ecf_velocidade")));

    connect(bbSelecionar, &QPushButton::clicked, this, &TFormECFUtil::bbSelecionarClick);
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { MarcarNota(l); });
    // The heading of the mark column flips the whole list, while any other heading opens a search
    // in its own column.
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0) MarcarTodas();
        else BuscarNaColunaTabela(DBGrid2, c, QStringLiteral("Busca"), QStringLiteral("Nota não encontrada."));
    });
    // Space flips a note once as the double click does
    TGridCustomizado::DaGrade(DBGrid2)->DefinirColunaMarcacao(0, [this](int l) { MarcarNota(l); }, [this] { MarcarTodas(); });
    // Entering a page reads the printer afresh: the last coupon for page 1, the programmed rates
    // or payment forms for the other two. The connection is made after the pages were added, so
    // building the window doesn't set off these reads.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, abaAliq, abaCob](int i) {
        if (i == 1) CarregarUltimoCupom();
        if (PageControl1->widget(i) == abaAliq) ListarAliquotas();
        if (PageControl1->widget(i) == abaCob) ListarCobrancas();
    });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { bbImprimirClick(); });
    connect(Button3, &QPushButton::clicked, this, &TFormECFUtil::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TFormECFUtil::Button5Click);
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button1, &QPushButton::clicked, this, &TFormECFUtil::Button1Click);
    connect(bbReducaoZ, &QPushButton::clicked, this, &TFormECFUtil::bbReducaoZClick);
    connect(bbLeituraX, &QPushButton::clicked, this, &TFormECFUtil::bbLeituraXClick);
    // The dialog runs modally on the stack and shares the recording printer, so its commands take
    // the same path as those of this window.
    connect(bbCat52, &QPushButton::clicked, this, [this] {
        TFormCat52 f(m_impressora, this);
        f.exec();
    });
    connect(bbImportarSPED, &QPushButton::clicked, this, &TFormECFUtil::bbImportarSPEDClick);
    connect(bbImportarSintegra, &QPushButton::clicked, this, &TFormECFUtil::bbImportarSintegraClick);
    connect(Button4, &QPushButton::clicked, this, &TFormECFUtil::Button4Click);
    // the coupons of the invoices and the cancellation alter invoices; the imports record the
    // month's fiscal data
    protegerAcao(bbImprimir, TDireito::Alterar);
    protegerAcao(Button6, TDireito::Alterar);
    protegerAcao(bbImportarSPED, TDireito::Incluir);
    protegerAcao(bbImportarSintegra, TDireito::Incluir);
}

// Stores the printer settings when the window goes away. The edits can still be read here because
// Qt deletes child widgets later, in the base class destructor.
TFormECFUtil::~TFormECFUtil()
{
    GravarRegistroUsuario(QStringLiteral("ecf_porta"), EditPorta->text());
    GravarRegistroUsuario(QStringLiteral("ecf_tipo"), QString::number(cbTipo->currentIndex()));
    GravarRegistroUsuario(QStringLiteral("ecf_velocidade"), EditBaud->text());
}

// Esc closes the window, which through WA_DeleteOnClose also destroys it. The return keeps the key
// from being passed on after that.
void TFormECFUtil::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Reloads the invoice list from the filters on screen. Rows, codes and marks are emptied together
// and then grow together, so row l always belongs to NotasSelecionadas[l] and Marcas[l]; sorting
// the table alone would break that link.
void TFormECFUtil::bbSelecionarClick()
{
    TFiltroNotasECF f;
    f.empresa = EmpresaAtual;
    f.numero = Editnfnum->text();
    f.parceiro = Editpar->text();
    f.comparacao = TFiltroNotasECF::Comparacao(ComboFlagV->currentIndex());
    f.valor1 = Edit1->text();
    f.valor2 = Edit3->text();
    f.qualquerData = CheckQData->isChecked();
    // currentIndex is -1 when nothing is selected; qMax turns that into the first date column.
    f.colunaData = TFiltroNotasECF::ColunaData(qMax(0, ComboData->currentIndex()));
    f.inicio = Dti->date();
    f.fim = Dtf->date();
    DBGrid2->setRowCount(0);
    // New rows come in marked, and MarcarTodas reads this heading to decide its next step, so the
    // heading must say "X" as well.
    DBGrid2->horizontalHeaderItem(0)->setText(QStringLiteral("X"));
    NotasSelecionadas.clear();
    Marcas.clear();
    Decimal total;
    try {
        const TFiltroSQL s = SelecaoNotasECF(f);
        const auto c = AbrirConsulta(s.sql, s.valores);
        for (c->primeiro(); !c->eof(); c->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            // The order follows the six headings set in the constructor. The value is taken as a
            // decimal rather than as the raw field.
            const QVariantList valores{QStringLiteral("X"), c->valor(QStringLiteral("nfnum")), c->valor(QStringLiteral("nfserie")),
                                       c->valor(QStringLiteral("pardes")), QVariant::fromValue(c->decimal(QStringLiteral("nfvl"))),
                                       c->valor(QStringLiteral("nfcadhorario"))};
            for (int i = 0; i < valores.size(); ++i) DBGrid2->setItem(l, i, new QTableWidgetItem(TextoVariant(valores[i])));
            // The code is not shown in the grid; it is kept here for bbImprimirClick, which sends
            // codes and not invoice numbers.
            NotasSelecionadas << c->inteiro(QStringLiteral("nfcod"));
            Marcas << true;
            total = total + c->decimal(QStringLiteral("nfvl"));
        }
    } catch (const Excecao &e) {
        // A failure is shown and the method goes on, so the status line below describes the rows
        // read before it.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Count and total cover the listed invoices, marked or not, and marking doesn't change them.
    StatusBar1->setText(QStringLiteral("Numero de Notas: %1 Valor Total: %2").arg(NotasSelecionadas.size()).arg(total.paraTextoBR(2)));
    PageControl2->setCurrentIndex(0);
}

// Marks or unmarks the whole list according to the heading and not to the rows. With three rows
// under an "X" heading and one of them unmarked by hand, the first call unmarks all three and
// blanks the heading; the next call marks all three again.
void TFormECFUtil::MarcarTodas()
{
    const bool marcar = DBGrid2->horizontalHeaderItem(0)->text() != QLatin1String("X");
    MostrarAguarde(agProcessando);
    for (int i = 0; i < Marcas.size(); ++i) {
        Marcas[i] = marcar;
        // Marcas is the state that printing reads; the cell merely shows it, so a row without an
        // item is skipped here but still gets its mark.
        if (DBGrid2->item(i, 0)) DBGrid2->item(i, 0)->setText(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    }
    DBGrid2->horizontalHeaderItem(0)->setText(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    FecharAguarde();
}

// Prints a coupon for the marked invoices and returns the codes that ImprimirCuponsNotasECF
// reports. The result is empty when the right is missing, nothing is marked, the printer refuses
// its settings or printing ends in an exception.
QList<int> TFormECFUtil::bbImprimirClick()
{
    // The right is tested in the handler as well as on the button, so a direct call has to pass
    // the same test.
    if (!exigirDireito(TDireito::Alterar)) return {};
    QList<int> marcadas;
    // Marks and codes share the row index. The codes are copied out because the reload at the end
    // empties both lists.
    for (int i = 0; i < Marcas.size(); ++i)
        if (Marcas[i]) marcadas << NotasSelecionadas[i];
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota para imprimir Cupom"), tmAdvertencia);
        return {};
    }
    // The tape is brought to the front and emptied before printing, so that its lines show up as
    // they arrive.
    PageControl2->setCurrentWidget(wbBobina);
    wbBobina->clear();
    if (!ConfigurarImpressoraECF()) return {};
    QList<int> impressas;
    try {
        impressas = ImprimirCuponsNotasECF(m_impressora, TConexaoServico(), EmpresaAtual, marcadas, [this](const QString &linha) {
            // append recognises rich text, so a "<" or "&" in a coupon line could be taken as
            // HTML; escaping keeps the line as printed.
            wbBobina->append(linha.toHtmlEscaped());
            // Keeps the newest line in view on a long tape.
            wbBobina->moveCursor(QTextCursor::End);
        });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // the printed invoices leave the list
    bbSelecionarClick();
    // The reload has just switched to the "Notas" page, so the tape must be brought back for the
    // user to read the outcome.
    PageControl2->setCurrentWidget(wbBobina);
    return impressas;
}

// Shows the rates programmed in the printer. The memo is cleared first, so a failed configuration
// or reading leaves it blank instead of showing an older list.
void TFormECFUtil::ListarAliquotas()
{
    MemoAliq->clear();
    std::vector<TAliquotaECF> aliquotas;
    // The || order matters: the rates are read only after the printer has accepted its settings.
    if (!ConfigurarImpressoraECF() || !VerificarRetornoBematech(LerAliquotasECF(m_impressora, aliquotas))) return;
    QStringList l;
    for (const TAliquotaECF &a : aliquotas)
        l << QStringLiteral("Indice: ") + a.indice + QStringLiteral(" - ") + QStringLiteral("Tipo  : ") + a.tipo + QStringLiteral(" - ") +
                 QStringLiteral("Aliq  : ") + FormatarNumero(QStringLiteral("#,##0.00"), a.aliquota);
    MemoAliq->setPlainText(l.join(QLatin1Char('\n')));
}

// Same course as ListarAliquotas, for the payment forms.
void TFormECFUtil::ListarCobrancas()
{
    MemoCob->clear();
    QStringList formas;
    if (!ConfigurarImpressoraECF() || !VerificarRetornoBematech(LerFormasPagamentoECF(m_impressora, formas))) return;
    QStringList l;
    // The list counts from 0 but the index shown counts from 1 in two digits: the first form
    // appears as "01" and the tenth as "10".
    for (int i = 0; i < formas.size(); ++i)
        l << QStringLiteral("Indice: %1 - Tipo  : %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(formas[i]);
    MemoCob->setPlainText(l.join(QLatin1Char('\n')));
}

// Programs a new rate, unless the printer already has it, and then lists the rates again.
void TFormECFUtil::Button3Click()
{
    const Decimal aliquota = TextoParaValor(EditAliq->text());
    // Reduces the type to one capital letter, so " serv" becomes "S". Any other text, including an
    // empty one, takes the 0 branch when the rate is programmed.
    const QString tipo = EditAliqTipo->text().trimmed().left(1).toUpper();
    std::vector<TAliquotaECF> aliquotas;
    if (!ConfigurarImpressoraECF() || !VerificarRetornoBematech(LerAliquotasECF(m_impressora, aliquotas))) return;
    bool conhecida = false;
    // Both sides are compared at 2 decimals: a typed 17,004 counts as the existing 17,00.
    for (const TAliquotaECF &a : aliquotas) conhecida = conhecida || a.aliquota == aliquota.arredondado(2);
    // The printer takes the rate as hundredths in at least four digits, so 7,5 is multiplied to
    // 750 and padded to "0750".
    if (!conhecida) {
        // "1700" for 17,00 %; "S" binds it to ISS
        const QString texto = QStringLiteral("%1").arg((aliquota * Decimal(100)).arredondado(0).parteInteira(), 4, 10, QLatin1Char('0'));
        // On refusal the method leaves before clearing, so the typed rate stays there to be
        // corrected or sent again.
        if (!VerificarRetornoBematech(m_impressora.ProgramaAliquota(texto, tipo == QLatin1String("S") ? 1 : 0))) return;
        EditAliq->clear();
        EditAliqTipo->clear();
    }
    ListarAliquotas();
}

// Programs a new payment form. The conditions run in order and stop at the first that fails: text
// typed, settings accepted, forms read, form not found among them (a negative index), programming
// accepted. The edit is cleared only when all of them hold, while the list is refreshed in any
// case.
void TFormECFUtil::Button5Click()
{
    const QString forma = EditCob->text().trimmed();
    QStringList formas;
    if (!forma.isEmpty() && ConfigurarImpressoraECF() && VerificarRetornoBematech(LerFormasPagamentoECF(m_impressora, formas))
        && IndiceFormaPagamentoECF(formas, forma) < 0 && VerificarRetornoBematech(m_impressora.ProgramaFormaPagamentoMFD(forma, QStringLiteral("1"))))
        EditCob->clear();
    ListarCobrancas();
}

// Flips one invoice in Marcas and in the grid. A row outside the list is ignored, and the heading
// is left alone, so it can still say "X" while some rows are unmarked.
void TFormECFUtil::MarcarNota(int linha)
{
    if (linha < 0 || linha >= Marcas.size()) return;
    Marcas[linha] = !Marcas[linha];
    DBGrid2->item(linha, 0)->setText(Marcas[linha] ? QStringLiteral("X") : QStringLiteral(" "));
}

// Fills the cancellation page with the last coupon and its sale. The edits are emptied first, so
// when the printer refuses its settings no earlier coupon stays on screen.
void TFormECFUtil::CarregarUltimoCupom()
{
    for (QLineEdit *e : {EditCancNFCod, EditCancNFNum, EditCancNFSerie, EditCancNFParcod, EditCancNFParDes, EditCancNFvl, EditCancECFNum, EditCancECFSerie})
        e->clear();
    if (!ConfigurarImpressoraECF()) return;
    const TUltimoCupomECF u = LerUltimoCupomECF(m_impressora);
    // The code is shown only when it is positive and the invoice number was found too. This
    // matters beyond display: Button6Click reads the code back from this edit, and an empty text
    // becomes 0 there.
    EditCancNFCod->setText(u.nota > 0 && !u.numero.isEmpty() ? QString::number(u.nota) : QString());
    EditCancNFNum->setText(u.numero);
    EditCancNFSerie->setText(u.serie);
    EditCancNFParcod->setText(u.parceiro);
    EditCancNFParDes->setText(u.nome);
    EditCancNFvl->setText(u.valor);
    EditCancECFNum->setText(u.cupom);
    EditCancECFSerie->setText(u.serieImpressora);
}

// Cancels the last coupon together with the invoice whose code is on the page. Right, confirmation
// and printer settings are checked in that order before anything is cancelled; true is returned
// only after CancelarUltimoCupomComNota succeeds.
bool TFormECFUtil::Button6Click()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja Cancelar o último cupom?"), tmConfirmacao) != mrYes) return false;
    if (!ConfigurarImpressoraECF()) return false;
    try {
        if (!CancelarUltimoCupomComNota(m_impressora, EditCancNFCod->text().toInt())) return false;
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao cancelar cupom.\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
    for (QLineEdit *e : {EditCancNFCod, EditCancNFNum, EditCancNFSerie, EditCancNFParcod, EditCancNFParDes, EditCancNFvl, EditCancECFNum, EditCancECFSerie})
        e->clear();
    // Leaving the page also prepares the next visit: coming back to page 1 changes the current tab
    // and so reads the new last coupon.
    PageControl1->setCurrentIndex(0);
    return true;
}

void TFormECFUtil::Button1Click()
{
    Memo1->clear();
    // The reading is written into a text sized beforehand with blanks; the memo then shows it, or
    // the error text if the return code is not accepted.
    QString totais(445, u' ');
    Memo1->setPlainText(VerificarRetornoBematech(m_impressora.VerificaTotalizadoresParciais(totais)) ? totais
                                                                                                     : QStringLiteral("Erro ao obter Totalizadores"));
}

void TFormECFUtil::bbReducaoZClick()
{
    // Asked before the printer is touched, because the closing blocks further coupons for the time
    // the message states.
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas 12Horas!\r\rContinuar ?"),
                        tmConfirmacao) != mrYes)
        return;
    if (ConfigurarImpressoraECF()) VerificarRetornoBematech(m_impressora.ReducaoZ(QString(), QString()));
}

void TFormECFUtil::bbLeituraXClick()
{
    if (ConfigurarImpressoraECF()) VerificarRetornoBematech(m_impressora.LeituraX());
}

// Sends the settings as they stand on screen, not as last stored, so a changed port or speed
// counts from the next command without reopening the window. The model goes as its index in text,
// "0" or "1", the same form the registry holds.
bool TFormECFUtil::ConfigurarImpressoraECF()
{
    return VerificarRetornoBematech(
        m_impressora.Configurar(ConfiguracaoECFDeTextos(EditPorta->text(), QString::number(cbTipo->currentIndex()), EditBaud->text())));
}

// Downloads the printer's memory for a period or a COO range and writes the resulting lines both
// on this page and in the memo of the reports page, which is why both are cleared at the start.
void TFormECFUtil::Button4Click()
{
    Memo1->clear();
    MemoMFD->clear();
    const TModeloECF modelo = TModeloECF(cbTipo->currentIndex());
    // the driver's own download (Daruma) needs its settings; the library keeps its own
    if (modelo == TModeloECF::Daruma && !ConfigurarImpressoraECF()) return;
    TFaixaMFD faixa;
    // Dates and COO numbers are both copied below whatever the choice; this type tells which pair
    // applies.
    faixa.tipo = cbTipoMFD->currentIndex() == 1 ? TFaixaMFD::COO : TFaixaMFD::Periodo;
    faixa.inicio = dtiMFD->date();
    faixa.fim = dtfMFD->date();
    faixa.cooInicial = EditCOOIni->text();
    faixa.cooFinal = EditCOOFim->text();
    const TResultadoDownloadMFD r = BaixarMFDUtilitario(m_impressora, modelo, faixa, PastaTrabalhoECF());
    const QString texto = r.linhas.join(QLatin1Char('\n'));
    Memo1->setPlainText(texto);
    MemoMFD->setPlainText(texto);
}

// Imports the month's SPED data by one of two roads. With Bematech and generation chosen,
// ImportarSPEDImpressora does the whole job. Otherwise a file, picked by the user or generated
// from the printer, is imported under the serial number read from the printer.
void TFormECFUtil::bbImportarSPEDClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const bool existente = cbMFDSPED->currentIndex() == 1;
    // Checked before any printer command, since without a path there is nothing to import.
    if (existente && EditArqSPED->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo SPED"), tmAdvertencia);
        return;
    }
    try {
        const int mes = ComboMesSPED->currentIndex() + 1, ano = EditAnoSPED->value();
        const TModeloECF modelo = TModeloECF(cbTipo->currentIndex());
        if (modelo == TModeloECF::Bematech && !existente) {
            // the library generates the month per CFOP
            ImportarSPEDImpressora(mes, ano, m_impressora);
            return;
        }
        // Needed even for an existing file, because the serial number is still asked from the
        // printer below.
        if (!ConfigurarImpressoraECF()) return;
        const QString arquivo = existente ? EditArqSPED->text() : GerarArquivoMesECF(m_impressora, modelo, TFinalidadeMFD::SPED, mes, ano, PastaTrabalhoECF());
        // An empty path means there is no file to import, and the method ends without a message of
        // its own.
        if (arquivo.isEmpty()) return;
        // The buffer is given its length before the call; the blanks left around the number are
        // trimmed when it is passed on.
        QString serie(15, u' ');
        if (!VerificarRetornoBematech(m_impressora.NumeroSerie(serie))) return;
        ImportarArquivoSPED(mes, ano, arquivo, serie.trimmed());
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao Importar SPED: \r\n") + e.mensagem(), tmAdvertencia);
    }
}

// Follows the SPED import with two differences: Bematech has no separate road for generation, and
// the serial number is read before the file is generated, so a printer that doesn't answer stops
// the work early.
void TFormECFUtil::bbImportarSintegraClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const bool existente = cbMFDSintegra->currentIndex() == 1;
    if (existente && EditArqSintegra->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo Sintegra"), tmAdvertencia);
        return;
    }
    try {
        const int mes = ComboMesSintegra->currentIndex() + 1, ano = EditAnoSintegra->value();
        const TModeloECF modelo = TModeloECF(cbTipo->currentIndex());
        // the Bematech generation is the library's report; every other road goes through the driver
        if ((modelo == TModeloECF::Daruma || existente) && !ConfigurarImpressoraECF()) return;
        QString serie(15, u' ');
        if (!VerificarRetornoBematech(m_impressora.NumeroSerie(serie))) return;
        const QString arquivo =
            existente ? EditArqSintegra->text() : GerarArquivoMesECF(m_impressora, modelo, TFinalidadeMFD::Sintegra, mes, ano, PastaTrabalhoECF());
        // Same rule as for SPED: no path, no import.
        if (arquivo.isEmpty()) return;
        ImportarArquivoSintegra(mes, ano, arquivo, serie.trimmed());
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao Importar Sintegra: \r\n") + e.mensagem(), tmAdvertencia);
    }
}
