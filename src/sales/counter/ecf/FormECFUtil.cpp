/*
 * Gathers the fiscal printer's side jobs in one tabbed window: choosing invoices that have no
 * coupon yet, cancelling the last coupon, printer reports, and the SPED and Sintegra imports. The
 * slots copy widget values into calls to the ECF functions or the printer, and those that can meet
 * an Excecao in a selection, cancellation or import show it as a warning. The grid rows are tied
 * by position to NotasSelecionadas and Marcas. Printer settings are read from the user's registry
 * at construction and written back on destruction.
 */
#include "sales/counter/ecf/FormECFUtil.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoVariant.h"
#include "sales/counter/ecf/CancelamentoECF.h"
#include "sales/counter/ecf/ImportacaoECF.h"
#include "sales/counter/ecf/UtilitarioECF.h"
#include "sales/counter/varejo/FormCat52.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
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
#include <QVBoxLayout>

namespace {

const QStringList &MesesECFUtil()
{
    // Built once and shared by both import tabs. Positions start at 0, so the month number is the
    // index plus 1, which is how the import slots read it.
    static const QStringList m{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),    QStringLiteral("Abril"),
                               QStringLiteral("Maio"),    QStringLiteral("Junho"),     QStringLiteral("Julho"),    QStringLiteral("Agosto"),
                               QStringLiteral("Setembro"), QStringLiteral("Outubro"),  QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
    return m;
}

QLineEdit *EditECFUtil(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    // The parent owns the widget, so nobody deletes it by hand.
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

TFormECFUtil::TFormECFUtil(QWidget *pai) : TFormECFUtil(ImpressoraFiscalAtual(), pai) {}

// Takes the printer from outside and does not own it, so the printer must live as long as the
// window. Widgets come first, then the saved settings, and most of the signals last, so filling
// the form does not set off printer work.
TFormECFUtil::TFormECFUtil(IImpressoraFiscal &impressora, QWidget *pai) : QWidget(pai), m_impressora(impressora)
{
    setObjectName(QStringLiteral("FormECFUtil"));
    setWindowTitle(QStringLiteral("Utilitário ECF"));
    // Closing deletes the window, and that in turn runs the destructor that saves the printer
    // settings.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 640);
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("UTILITÁRIO ECF [17.01.05.01]"), this));

    auto *conf = new QGroupBox(QStringLiteral("Configurações da Impressora"), this);
    auto *hc = new QHBoxLayout(conf);
    EditPorta = EditECFUtil(conf, "EditPorta");
    cbTipo = new QComboBox(conf);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The position in this list is what gets saved as ecf_tipo, so changing the order would change
    // the meaning of settings already stored.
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
    // bbSelecionarClick casts the index straight to TFiltroNotasECF::Comparacao, so these entries
    // must keep the order of that enumeration.
    ComboFlagV->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    Edit1 = EditECFUtil(imp, "Edit1");
    Edit3 = EditECFUtil(imp, "Edit3");
    auto *lblEntre = new QLabel(QStringLiteral("e"), imp);
    lblEntre->setObjectName(QStringLiteral("Lblentre"));
    // The list starts at its first entry, which needs one value only, so the second field and its
    // label begin hidden.
    lblEntre->hide();
    Edit3->hide();
    // The date is the server's, not the workstation's. It fills both ends of the filter and,
    // further down, the default month and year of the import tabs.
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, imp);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, imp);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), imp);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    ComboData = new QComboBox(imp);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The index is cast to TFiltroNotasECF::ColunaData, so this order too is tied to an
    // enumeration.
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
    DBGrid2 = new QTableWidget(0, 6, imp);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels(
        {QStringLiteral("X"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("Lançamento")});
    // Cells cannot be typed in. A mark changes through a double click, which goes to MarcarNota
    // and keeps the cell and the Marcas list in agreement.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();
    vi->addWidget(DBGrid2, 1);
    PageControl1->addTab(imp, QStringLiteral("Impressão de Cupom"));
    connect(ComboFlagV, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, lblEntre](int i) {
        // Only entry 2, the range, uses a second value. Hiding Edit3 does not empty it, and its
        // text is still copied into the filter.
        lblEntre->setVisible(i == 2);
        Edit3->setVisible(i == 2);
    });

    // "Cancelamento de Cupom"
    auto *canc = new QWidget(PageControl1);
    auto *fc = new QFormLayout(canc);
    // Fills the member passed by reference with a read-only field. These fields are only written
    // by CarregarUltimoCupom and emptied after a cancellation, and EditCancNFCod is also the
    // source of the invoice to cancel.
    const auto somente = [canc, fc](QLineEdit *&e, const char *nome, const QString &rotulo) {
        e = EditECFUtil(canc, nome, true);
        fc->addRow(rotulo, e);
    };
    somente(EditCancNFCod, "EditCancNFCod", QStringLiteral("Código"));
    somente(EditCancNFNum, "EditCancNFNum", QStringLiteral("Número"));
    somente(EditCancNFSerie, "EditCancNFSerie", QStringLiteral("Série"));
    somente(EditCancNFParcod, "EditCancNFParcod", QStringLiteral("Cliente"));
    somente(EditCancNFParDes, "EditCancNFParDes", QString());
    somente(EditCancNFvl, "EditCancNFvl", QStringLiteral("Valor"));
    somente(EditCancECFNum, "EditCancECFNum", QStringLiteral("Número Cupom"));
    somente(EditCancECFSerie, "EditCancECFSerie", QStringLiteral("Série Cupom"));
    Button6 = BotaoECFUtil(canc, "Button6", QStringLiteral("Cancelar Cupom"));
    fc->addRow(Button6);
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
        // One builder serves both tabs. The reference parameters are the window's own pointers,
        // set here, and the suffix keeps object names apart, as in ComboMesSPED and
        // ComboMesSintegra.
        auto *w = new QWidget(PageControl1);
        auto *f = new QFormLayout(w);
        mes = new QComboBox(w);
        mes->setObjectName(QStringLiteral("ComboMes") + QString::fromLatin1(sufixo));
        mes->addItems(MesesECFUtil());
        // Months run from 1 and list positions from 0, so March, month 3, selects position 2.
        mes->setCurrentIndex(hoje.month() - 1);
        ano = new QSpinBox(w);
        ano->setObjectName(QStringLiteral("EditAno") + QString::fromLatin1(sufixo));
        // The range has to come before the value: a spin box stops at 99 by default and would cut
        // the year down to that.
        ano->setRange(1900, 9999);
        ano->setValue(hoje.year());
        tipo = new QComboBox(w);
        tipo->setObjectName(QStringLiteral("cbMFD") + QString::fromLatin1(sufixo));
        // Position 0 has the printer produce the data and position 1 takes a file chosen by the
        // user; the import slots test for position 1.
        tipo->addItems({gerar, QStringLiteral("Importar Arquivo existente")});
        arquivo = EditECFUtil(w, "EditArq", true);
        arquivo->setObjectName(QStringLiteral("EditArq") + QString::fromLatin1(sufixo));
        botao = new QPushButton(textoBotao, w);
        f->addRow(QStringLiteral("Mês"), mes);
        f->addRow(QStringLiteral("Ano"), ano);
        f->addRow(tipo);
        f->addRow(arquivo);
        f->addRow(botao);
        PageControl1->addTab(w, titulo);
        // The handler runs long after this call has returned, so it gets its own copy of the
        // pointer.
        QLineEdit *a = arquivo;
        // activated comes only from the user and also when the same entry is picked again, so
        // choosing the file entry once more reopens the dialog.
        connect(tipo, qOverload<int>(&QComboBox::activated), this, [this, a, titulo](int i) {
            // Clearing first means that a cancelled dialog leaves no earlier path behind, and the
            // import slot then asks for a file.
            a->clear();
            if (i == 1) a->setText(QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o arquivo ") + titulo, PastaTrabalhoECF()));
        });
    };
    aba(QStringLiteral("SPED"), ComboMesSPED, EditAnoSPED, cbMFDSPED, EditArqSPED, bbImportarSPED, "SPED", QStringLiteral("Importar SPED"),
        QStringLiteral("Gerar Arquivo SPED"));
    // The builder gives the button no object name, so it is set here.
    bbImportarSPED->setObjectName(QStringLiteral("bbImportarSPED"));
    aba(QStringLiteral("Sintegra"), ComboMesSintegra, EditAnoSintegra, cbMFDSintegra, EditArqSintegra, bbImportarSintegra, "Sintegra",
        QStringLiteral("Importar Sintegra"), QStringLiteral("Gerar Arquivo Sintegra"));
    bbImportarSintegra->setObjectName(QStringLiteral("bbImportarSintegra"));

    EditPorta->setText(LerRegistroUsuario(QStringLiteral("ecf_porta")));
    // Text that is not a number gives 0 and a number outside the list is pulled back into it, so a
    // stored 7 selects position 1.
    cbTipo->setCurrentIndex(qBound(0, LerRegistroUsuario(QStringLiteral("ecf_tipo")).toInt(), 1));
    EditBaud->setText(LerRegistroUsuario(QStringLiteral("ecf_velocidade")));

    connect(bbSelecionar, &QPushButton::clicked, this, &TFormECFUtil::bbSelecionarClick);
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { MarcarNota(l); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // Position 1 is the cancellation tab because of the order of the addTab calls; a tab put
        // before it would shift this test. The printer is asked again on each entry, so the fields
        // show the last coupon as of that moment.
        if (i == 1) CarregarUltimoCupom();
    });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button1, &QPushButton::clicked, this, &TFormECFUtil::Button1Click);
    connect(bbReducaoZ, &QPushButton::clicked, this, &TFormECFUtil::bbReducaoZClick);
    connect(bbLeituraX, &QPushButton::clicked, this, &TFormECFUtil::bbLeituraXClick);
    connect(bbCat52, &QPushButton::clicked, this, [this] {
        // The dialog lives on the stack and exec blocks until it is closed, so it can share this
        // window's printer.
        TFormCat52 f(m_impressora, this);
        f.exec();
    });
    connect(bbImportarSPED, &QPushButton::clicked, this, &TFormECFUtil::bbImportarSPEDClick);
    connect(bbImportarSintegra, &QPushButton::clicked, this, &TFormECFUtil::bbImportarSintegraClick);
}

// Saves the settings however the window goes away. The fields can still be read here because
// QWidget deletes its children only after this body has finished.
TFormECFUtil::~TFormECFUtil()
{
    GravarRegistroUsuario(QStringLiteral("ecf_porta"), EditPorta->text());
    GravarRegistroUsuario(QStringLiteral("ecf_tipo"), QString::number(cbTipo->currentIndex()));
    GravarRegistroUsuario(QStringLiteral("ecf_velocidade"), EditBaud->text());
}

void TFormECFUtil::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the window, and with that the settings are saved as well.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Copies the filter widgets into a plain structure, has SelecaoNotasECF turn it into SQL with its
// values, and fills the grid with the invoices found.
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
    // A combo box without a selection reports -1, which becomes the first date column.
    f.colunaData = TFiltroNotasECF::ColunaData(qMax(0, ComboData->currentIndex()));
    f.inicio = Dti->date();
    f.fim = Dtf->date();
    // The grid and both lists are emptied together before the query, so a failing selection leaves
    // no old rows whose marks belong to something else.
    DBGrid2->setRowCount(0);
    NotasSelecionadas.clear();
    Marcas.clear();
    try {
        // Building the SQL sits inside the try as well, so an Excecao from it is reported in the
        // same way as one from the query.
        const TFiltroSQL s = SelecaoNotasECF(f);
        const auto c = AbrirConsulta(s.sql, s.valores);
        for (c->primeiro(); !c->eof(); c->proximo()) {
            // The row number taken here is also the index of the entries added to both lists
            // below. Sorting or removing grid rows alone would attach the marks and codes to the
            // wrong invoices.
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            // The values follow the order of the column headers. The first is the mark, shown as X
            // because an invoice starts out selected.
            const QVariantList valores{QStringLiteral("X"), c->valor(QStringLiteral("nfnum")), c->valor(QStringLiteral("nfserie")),
                                       c->valor(QStringLiteral("pardes")), QVariant::fromValue(c->decimal(QStringLiteral("nfvl"))),
                                       c->valor(QStringLiteral("nfcadhorario"))};
            // The table takes ownership of the items.
            for (int i = 0; i < valores.size(); ++i) DBGrid2->setItem(l, i, new QTableWidgetItem(TextoVariant(valores[i])));
            NotasSelecionadas << c->inteiro(QStringLiteral("nfcod"));
            Marcas << true;
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormECFUtil::MarcarNota(int linha)
{
    // The bound is the size of Marcas and not the row count, since an error while a row is being
    // filled can leave the grid one row longer than the list.
    if (linha < 0 || linha >= Marcas.size()) return;
    Marcas[linha] = !Marcas[linha];
    DBGrid2->item(linha, 0)->setText(Marcas[linha] ? QStringLiteral("X") : QStringLiteral(" "));
}

void TFormECFUtil::CarregarUltimoCupom()
{
    const TUltimoCupomECF u = LerUltimoCupomECF(m_impressora);
    // The code is shown only if the invoice was found and its number could be read. Button6Click
    // takes the code from this field, so an empty one means there is nothing to cancel.
    EditCancNFCod->setText(u.nota > 0 && !u.numero.isEmpty() ? QString::number(u.nota) : QString());
    EditCancNFNum->setText(u.numero);
    EditCancNFSerie->setText(u.serie);
    EditCancNFParcod->setText(u.parceiro);
    EditCancNFParDes->setText(u.nome);
    EditCancNFvl->setText(u.valor);
    EditCancECFNum->setText(u.cupom);
    EditCancECFSerie->setText(u.serieImpressora);
}

// Cancels the coupon shown on the tab together with its invoice, and returns true only when both
// steps went through.
bool TFormECFUtil::Button6Click()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja Cancelar o último cupom?"), tmConfirmacao) != mrYes) return false;
    try {
        // A field without a code converts to 0, which CancelarUltimoCupomComNota rejects with an
        // exception, so that case ends in the warning below. A printer refusal returns false and
        // keeps the fields as they are.
        if (!CancelarUltimoCupomComNota(m_impressora, EditCancNFCod->text().toInt())) return false;
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao cancelar cupom.\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
    // Without this the cancelled invoice's code would stay in place for a second click.
    for (QLineEdit *e : {EditCancNFCod, EditCancNFNum, EditCancNFSerie, EditCancNFParcod, EditCancNFParDes, EditCancNFvl, EditCancECFNum, EditCancECFSerie})
        e->clear();
    // Leaving the tab also means that coming back to it triggers a fresh reading of the last
    // coupon.
    PageControl1->setCurrentIndex(0);
    return true;
}

void TFormECFUtil::Button1Click()
{
    Memo1->clear();
    // The text is given its full length before the call because the printer writes its answer into
    // it.
    QString totais(445, u' ');
    // The condition runs first and fills totais, so the text is complete by the time it is chosen
    // for display.
    Memo1->setPlainText(VerificarRetornoBematech(m_impressora.VerificaTotalizadoresParciais(totais)) ? totais
                                                                                                     : QStringLiteral("Erro ao obter Totalizadores"));
}

void TFormECFUtil::bbReducaoZClick()
{
    // Confirmation comes first because a Z reduction closes the printer's fiscal day and cannot be
    // taken back.
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas 12Horas!\r\rContinuar ?"),
                        tmConfirmacao) != mrYes)
        return;
    VerificarRetornoBematech(m_impressora.ReducaoZ(QString(), QString()));
}

void TFormECFUtil::bbLeituraXClick()
{
    // No question is asked here, since an X reading prints the current totals without closing the
    // day.
    VerificarRetornoBematech(m_impressora.LeituraX());
}

void TFormECFUtil::bbImportarSPEDClick()
{
    // Decides between the two routes: the printer as source, or the file named in EditArqSPED,
    // which must then be filled in.
    const bool existente = cbMFDSPED->currentIndex() == 1;
    if (existente && EditArqSPED->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo SPED"), tmAdvertencia);
        return;
    }
    try {
        const int mes = ComboMesSPED->currentIndex() + 1, ano = EditAnoSPED->value();
        if (!existente) {
            // This route hands over the printer itself, so no serial number is read here.
            ImportarSPEDImpressora(mes, ano, m_impressora);
            return;
        }
        QString serie(15, u' ');
        // An existing file is imported under the serial number of the connected printer, so the
        // printer must answer even though the data comes from disk. If it does not, nothing is
        // imported.
        if (!VerificarRetornoBematech(m_impressora.NumeroSerie(serie))) return;
        ImportarArquivoSPED(mes, ano, EditArqSPED->text(), serie.trimmed());
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao Importar SPED: \r\n") + e.mensagem(), tmAdvertencia);
    }
}

// Works like the SPED import, except that both routes need the serial number and end in the same
// call to ImportarArquivoSintegra; they differ only in where the file comes from.
void TFormECFUtil::bbImportarSintegraClick()
{
    const bool existente = cbMFDSintegra->currentIndex() == 1;
    if (existente && EditArqSintegra->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo Sintegra"), tmAdvertencia);
        return;
    }
    try {
        const int mes = ComboMesSintegra->currentIndex() + 1, ano = EditAnoSintegra->value();
        QString serie(15, u' ');
        // Read before the file is generated, so a printer that does not answer stops the work
        // before anything is written.
        if (!VerificarRetornoBematech(m_impressora.NumeroSerie(serie))) return;
        QString arquivo = EditArqSintegra->text();
        if (!existente) {
            // the printer writes the month's Sintegra records into the work folder
            arquivo = PastaTrabalhoECF() + QStringLiteral("/SINTEGRA.TXT");
            // Month and year go as plain numbers without padding, so March is "3". If the printer
            // reports a failure the import is skipped, and a file left in the folder by an earlier
            // run is not taken for the new one.
            if (!VerificarRetornoBematech(m_impressora.RelatorioSintegraMFD(63, arquivo, QString::number(mes), QString::number(ano), QString(), QString(),
                                                                          QString(), QString(), QString(), QString(), QString(), QString(),
                                                                          QString(), QString())))
                return;
        }
        // The serial number was read into a text of 15 blanks, so the padding left over is cut off
        // before it is passed on.
        ImportarArquivoSintegra(mes, ano, arquivo, serie.trimmed());
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao Importar Sintegra: \r\n") + e.mensagem(), tmAdvertencia);
    }
}
