/*
 * Builds the Sintegra window and runs it as a two-step operation. "&Novo" optionally loads the
 * inventory into the grid and makes the window ready; "&Gerar" then checks the period and folder,
 * packs the controls into TParametrosSintegra and calls the generator. HabilitarGeracaoSintegra
 * switches between the two states and m_pronto remembers which one holds. The company's saved
 * settings fill the controls on opening and also decide, through m_parcial, whether the period is
 * a month or a free range of dates.
 */
#include "books/sintegra/FormSintegra.h"

#include "books/sintegra/GeracaoSintegra.h"
#include "books/sintegra/ModeloInventarioSintegra.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kCorInfoSintegra(0xFF, 0xFF, 0xE1);   // info-tip background
// These two colours show the state of the folder field: the info colour while a folder can be
// chosen, the face colour once the window is ready to generate.
const QColor kCorFaceSintegra(0xF0, 0xF0, 0xF0);   // button face

// An input highlighted while it has the focus.
class TDestaqueFocoSintegra : public QObject {
public:
    // The filter is a child of the control it watches, so it is destroyed with it and nobody has
    // to keep a pointer.
    explicit TDestaqueFocoSintegra(QWidget *controle) : QObject(controle) { controle->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && evento->type() == QEvent::FocusIn) DestacarCampo(w);
        else if (w && evento->type() == QEvent::FocusOut) RestaurarCorCampo(w);
        // False lets the event go on to the control, which still needs it for its own focus
        // handling.
        return false;
    }
};

QToolButton *BotaoSintegra(const char *nome, const QString &texto, QWidget *pai, QHBoxLayout *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// Changes only the Base role on a copy of the palette, so the field's other colours stay as they
// were.
void FundoEditSintegra(QLineEdit *edit, const QColor &cor)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, cor);
    edit->setPalette(p);
}

} // namespace

TFormSintegra::TFormSintegra(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormSintegra"));
    setWindowTitle(QStringLiteral("Sintegra"));
    // Closing the window deletes it, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = BotaoSintegra("tbNovo", QStringLiteral("&Novo"), corpo(), barra);
    tbGerar = BotaoSintegra("tbGerar", QStringLiteral("&Gerar"), corpo(), barra);
    tbGerar->setToolTip(QStringLiteral("Gera Arquivos Sintegra"));
    tbSair = BotaoSintegra("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);

    PanelTitulo = new QLabel(QStringLiteral("SINTEGRA [v24.02.07.01]"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAutoFillBackground(true);
    PanelTitulo->setStyleSheet(QStringLiteral("background-color: #0000A0; color: white; font-weight: bold; padding: 6px;"));
    layout->addWidget(PanelTitulo);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabFiltros = new QWidget(PageControl);
    TabFiltros->setObjectName(QStringLiteral("TabFiltros"));
    PageControl->addTab(TabFiltros, QStringLiteral("Filtros"));
    auto *vf = new QVBoxLayout(TabFiltros);
    GroupArquivo = new QGroupBox(QStringLiteral("Arquivo Sintegra - Validador 5.2.7"), TabFiltros);
    GroupArquivo->setObjectName(QStringLiteral("GroupArquivo"));
    auto *f = new QFormLayout(GroupArquivo);
    vf->addWidget(GroupArquivo);
    layout->addWidget(PageControl, 1);

    ComboMes = new QComboBox(GroupArquivo);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    // The position in the list is the month counted from 0, which is how it is read from the
    // settings and passed on to the period calculation.
    ComboMes->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
                        QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"),
                        QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    EditAno = new QLineEdit(GroupArquivo);
    EditAno->setObjectName(QStringLiteral("EditAno"));
    EditAno->setMaxLength(6);
    // Steps the year in spite of its name. It is only 22 pixels wide so that little more than the
    // arrows shows, and EditAno beside it displays the value.
    UpDownMes = new QSpinBox(GroupArquivo);
    UpDownMes->setObjectName(QStringLiteral("UpDownMes"));
    UpDownMes->setRange(1900, 9999);
    UpDownMes->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDownMes->setFixedWidth(22);
    auto *lMes = new QLabel(QStringLiteral("Mês"), GroupArquivo);
    auto *lAno = new QLabel(QStringLiteral("Ano"), GroupArquivo);
    auto *linhaMes = new QHBoxLayout;
    linhaMes->addWidget(lMes);
    linhaMes->addWidget(ComboMes);
    linhaMes->addWidget(lAno);
    linhaMes->addWidget(EditAno);
    linhaMes->addWidget(UpDownMes);
    Dtini = new QDateEdit(GroupArquivo);
    Dtini->setObjectName(QStringLiteral("Dtini"));
    Dtini->setCalendarPopup(true);
    Dtfim = new QDateEdit(GroupArquivo);
    Dtfim->setObjectName(QStringLiteral("Dtfim"));
    Dtfim->setCalendarPopup(true);
    auto *lIni = new QLabel(QStringLiteral("Início"), GroupArquivo);
    auto *lFim = new QLabel(QStringLiteral("Fim"), GroupArquivo);
    linhaMes->addWidget(lIni);
    linhaMes->addWidget(Dtini);
    linhaMes->addWidget(lFim);
    linhaMes->addWidget(Dtfim);
    linhaMes->addStretch();
    f->addRow(linhaMes);

    EditEspecie = new QLineEdit(GroupArquivo);
    EditEspecie->setObjectName(QStringLiteral("EditEspecie"));
    EditEspecie->setMaxLength(6);
    ComboNat = new QComboBox(GroupArquivo);
    ComboNat->setObjectName(QStringLiteral("ComboNat"));
    // The order must follow TDirecaoSintegra, because Parametros casts the index straight to the
    // enum. Index 2, the initial choice, is entries and outputs together.
    ComboNat->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Entrada / Saída")});
    ComboNat->setCurrentIndex(2);
    auto *linhaEsp = new QHBoxLayout;
    linhaEsp->addWidget(EditEspecie);
    linhaEsp->addWidget(ComboNat);
    linhaEsp->addStretch();
    f->addRow(QStringLiteral("Espécie"), linhaEsp);

    cbEnviarInv = new QCheckBox(QStringLiteral("Enviar Inventário"), GroupArquivo);
    cbEnviarInv->setObjectName(QStringLiteral("cbEnviarInv"));
    DtInventario = new QDateEdit(GroupArquivo);
    DtInventario->setObjectName(QStringLiteral("DtInventario"));
    DtInventario->setCalendarPopup(true);
    auto *linhaInv = new QHBoxLayout;
    linhaInv->addWidget(cbEnviarInv);
    linhaInv->addWidget(new QLabel(QStringLiteral("Data do Inventário"), GroupArquivo));
    linhaInv->addWidget(DtInventario);
    linhaInv->addStretch();
    f->addRow(linhaInv);

    ComboFinalidade = new QComboBox(GroupArquivo);
    ComboFinalidade->setObjectName(QStringLiteral("ComboFinalidade"));
    // The index is cast to TFinalidadeSintegra, so the order counts and not the number in the
    // text: the last item reads "5" but has index 3, Desfazimento.
    ComboFinalidade->addItems(
        {QStringLiteral("1-Normal"),
         QStringLiteral("2-Retificação total de arquivo: substituição total de informações prestadas pelo contribuinte referentes a este período"),
         QStringLiteral("3-Retificação aditiva de arquivo: acréscimo de informação não incluída em arquivos já apresentados"),
         QStringLiteral("5-Desfazimento: arquivo de informação referente a operações/prestações não efetivadas .")});
    f->addRow(QStringLiteral("Finalidade do Arquivo"), ComboFinalidade);

    EditCodModeloNF = new QLineEdit(QStringLiteral("01"), GroupArquivo);
    EditCodModeloNF->setObjectName(QStringLiteral("EditCodModeloNF"));
    f->addRow(QStringLiteral("Código do Modelo da Nota Fiscal"), EditCodModeloNF);
    EditCodModeloNFDev = new QLineEdit(QStringLiteral("01"), GroupArquivo);
    EditCodModeloNFDev->setObjectName(QStringLiteral("EditCodModeloNFDev"));
    f->addRow(QStringLiteral("Código do Modelo da Nota Fiscal de Devolução"), EditCodModeloNFDev);

    EditLocal = new QLineEdit(GroupArquivo);
    EditLocal->setObjectName(QStringLiteral("EditLocal"));
    // The path cannot be typed; it comes from the saved settings or from the folder dialog of
    // bbLocal.
    EditLocal->setReadOnly(true);
    bbLocal = new QToolButton(GroupArquivo);
    bbLocal->setObjectName(QStringLiteral("bbLocal"));
    bbLocal->setText(QStringLiteral("..."));
    bbLocal->setToolTip(QStringLiteral("Procurar Diretório"));
    auto *linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(EditLocal, 1);
    linhaLocal->addWidget(bbLocal);
    f->addRow(QStringLiteral("Local do Arquivo"), linhaLocal);

    ComboConvenio = new QComboBox(GroupArquivo);
    ComboConvenio->setObjectName(QStringLiteral("ComboConvenio"));
    ComboConvenio->addItems({QStringLiteral("1-Convênio ICMS 31/99"), QStringLiteral("2-Convênio ICMS xx/02"), QStringLiteral("3-Convênio ICMS xx/04")});
    f->addRow(QStringLiteral("Código do Convênio"), ComboConvenio);
    ComboNatureza = new QComboBox(GroupArquivo);
    ComboNatureza->setObjectName(QStringLiteral("ComboNatureza"));
    // Index order again follows the enum, here TNaturezaSintegra; inserting an item in the middle
    // would shift the meaning of the later ones and of the index saved in the settings.
    ComboNatureza->addItems({QStringLiteral("1-Interestaduais somente operações sujeitas ao regime de Substituição Tributária"),
                             QStringLiteral("2-Interestaduais - operações com ou sem Substituição Tributária "),
                             QStringLiteral("3-Totalidade das operações do informante")});
    f->addRow(QStringLiteral("Código da identificação da natureza das operações informadas"), ComboNatureza);

    TabInventario = new QWidget(PageControl);
    TabInventario->setObjectName(QStringLiteral("TabInventario"));
    PageControl->addTab(TabInventario, QStringLiteral("Inventário (Registro 74)"));
    auto *vi = new QVBoxLayout(TabInventario);
    // Holds the rows the user may adjust. It belongs to the form, and Parametros later passes a
    // pointer to its inventory, so the generator works on the adjusted rows.
    QInvPro = new TModeloInventarioSintegra(this);
    DBGridInv = new QTableView(TabInventario);
    DBGridInv->setObjectName(QStringLiteral("DBGridInv"));
    DBGridInv->setModel(QInvPro);
    DBGridInv->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGridInv->horizontalHeader()->setSectionResizeMode(TModeloInventarioSintegra::Descricao, QHeaderView::Stretch);
    vi->addWidget(DBGridInv, 1);
    auto *rodape = new QHBoxLayout;
    lbQtde = new QLabel(QStringLiteral("0"), TabInventario);
    lbQtde->setObjectName(QStringLiteral("lbQtde"));
    lbValotTotal = new QLabel(QStringLiteral("0,00"), TabInventario);
    lbValotTotal->setObjectName(QStringLiteral("lbValotTotal"));
    rodape->addWidget(new QLabel(QStringLiteral("Qtde. Produtos:"), TabInventario));
    rodape->addWidget(lbQtde);
    rodape->addSpacing(24);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total:"), TabInventario));
    rodape->addWidget(lbValotTotal);
    rodape->addStretch();
    vi->addLayout(rodape);
    // after a row is posted the total follows it: the label's amount less the row's former value
    // plus its new one (the product count stays)
    connect(QInvPro, &TModeloInventarioSintegra::linhaAlterada, this, [this](int, const Decimal &anterior, const Decimal &novo) {
        // The label itself keeps the running total, so its text must stay a number that
        // TextoParaValor can read. With 1.000,00 shown, a row changed from 200 to 250 gives
        // 1.050,00.
        lbValotTotal->setText((TextoParaValor(lbValotTotal->text()) - anterior + novo).paraTextoBR(2));
    });

    // EditLocal is left out because HabilitarGeracaoSintegra controls its background. The filters
    // need no variable, since each control owns its own.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboMes, EditAno, Dtini, Dtfim, EditEspecie, ComboNat, DtInventario, ComboFinalidade,
                                                      EditCodModeloNF, EditCodModeloNFDev, ComboConvenio, ComboNatureza})
        new TDestaqueFocoSintegra(w);

    // the year typed and its up-down go together
    connect(UpDownMes, &QSpinBox::valueChanged, this, [this](int ano) {
        // The comparison avoids rewriting a text that already shows this year, which would move
        // the user's cursor.
        if (EditAno->text() != QString::number(ano)) EditAno->setText(QString::number(ano));
    });
    // textEdited fires for the user's typing and not for setText, so the arrows' update of the
    // text does not come back here.
    connect(EditAno, &QLineEdit::textEdited, this, [this](const QString &texto) {
        bool ok = false;
        const int ano = texto.toInt(&ok);
        // A year still being typed, such as "20", is out of range and leaves the arrows at their
        // last value.
        if (ok && ano >= UpDownMes->minimum() && ano <= UpDownMes->maximum()) {
            // Without the blocker the change would return through valueChanged and rewrite the
            // text while it is typed, for instance "02024" to "2024".
            const QSignalBlocker b(UpDownMes);
            UpDownMes->setValue(ano);
        }
    });

    // generating writes the company's settings; "&Novo" only readies the window
    protegerAcao(tbGerar, TDireito::Incluir);
    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbGerar, &QToolButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(bbLocal, &QToolButton::clicked, this, [this] { SelecionarDiretorioEdit(EditLocal); });

    // Must run before the lines below, which depend on the Dtini and m_parcial it sets.
    LerConfiguracao();
    // Proposes the last day of the year before the period: a start in March 2024 gives 31/12/2023.
    DtInventario->setDate(QDate(Dtini->date().year() - 1, 12, 31));
    // Only one set of period controls shows: month and year for a whole month, or the two dates
    // when the settings ask for a partial period.
    for (QWidget *w : std::initializer_list<QWidget *>{lMes, ComboMes, lAno, EditAno, UpDownMes}) w->setVisible(!m_parcial);
    for (QWidget *w : std::initializer_list<QWidget *>{lIni, Dtini, lFim, Dtfim}) w->setVisible(m_parcial);
    PageControl->setCurrentIndex(0);
    // The window opens in the first state, so "&Gerar" stays disabled until "&Novo" has been
    // pressed.
    HabilitarGeracaoSintegra(false);
    resize(760, 520);
}

// Fills the controls from the company's row in conf, falling back to the previous month wherever
// no usable period is saved.
void TFormSintegra::LerConfiguracao()
{
    const QDate hoje = DataHoraServidor().date();
    // Going to day 1 first keeps the subtraction exact for any day of the month and across the
    // year: 15/01/2024 gives 01/12/2023.
    const QDate mesPassado = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    // The values are read by position below, so a column added or moved here changes the indexes
    // that follow.
    auto q = AbrirConsulta(QStringLiteral("select confAnoSintegra,confConvSintegra,confDirSintegra,confEspSintegra,confFinSintegra,"
                                          "confMesSintegra,confModNFdevSintegra,confModNFSintegra,confNatSintegra,confdtisintegra,"
                                          "confdtfsintegra,confsintegraparcial from conf where confempparcod=:0"),
                           EmpresaAtual);
    const bool tem = !q->vazia();
    const int ano = tem ? ValorInteiro(q->valor(0)) : 0;
    // The saved month counts from 0, hence the minus 1 on the calendar month used in its place.
    const int mes = tem ? ValorInteiro(q->valor(5)) : mesPassado.month() - 1;
    const QString anoTexto = QString::number(ano > 0 ? ano : mesPassado.year());
    EditAno->setText(anoTexto);
    UpDownMes->setValue(anoTexto.toInt());
    // The saved month is used only together with a saved year. With no year, both fall back to the
    // previous month, so the pair never mixes a default year with an old month.
    ComboMes->setCurrentIndex(ano > 0 && mes >= 0 && mes < 12 ? mes : mesPassado.month() - 1);
    // With no settings row the other controls keep what the constructor gave them, such as model
    // "01".
    if (!tem) {
        Dtini->setDate(mesPassado);
        // One month on and one day back gives the last day whatever the month's length: 01/02/2024
        // leads to 29/02/2024.
        Dtfim->setDate(mesPassado.addMonths(1).addDays(-1));
        return;
    }
    // A saved index outside the list is ignored and the combo keeps its current item, so the enum
    // casts in Parametros never receive it.
    const auto indice = [](QComboBox *c, const QVariant &v) {
        const int i = ValorInteiro(v);
        if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
    };
    indice(ComboConvenio, q->valor(1));
    EditLocal->setText(ValorTexto(q->valor(2)));
    EditEspecie->setText(ValorTexto(q->valor(3)));
    indice(ComboFinalidade, q->valor(4));
    EditCodModeloNFDev->setText(ValorTexto(q->valor(6)));
    EditCodModeloNF->setText(ValorTexto(q->valor(7)));
    // confNatSintegra belongs to ComboNatureza, the nature of the operations. ComboNat, the
    // direction, is not among the columns read and opens on entries and outputs.
    indice(ComboNatureza, q->valor(8));
    const QDate dti = q->valor(9).toDate(), dtf = q->valor(10).toDate();
    // A null date and the date that EhDataVazia takes as blank both give way to the previous
    // month's limits.
    Dtini->setDate(dti.isValid() && !EhDataVazia(dti) ? dti : mesPassado);
    Dtfim->setDate(dtf.isValid() && !EhDataVazia(dtf) ? dtf : mesPassado.addMonths(1).addDays(-1));
    // Only "S" selects the free range of dates; anything else means whole months.
    m_parcial = ValorTexto(q->valor(11)).trimmed() == QLatin1String("S");
}

// Moves the window between preparing and ready to generate. When ready, the controls listed here
// are locked, among them the inventory's tick and date, so the rows loaded by "&Novo" still match
// them at generation. Month, year, species, models, agreement and nature are not in the list and
// stay editable.
void TFormSintegra::HabilitarGeracaoSintegra(bool pronto)
{
    m_pronto = pronto;
    tbGerar->setEnabled(pronto);
    // tbSair is locked too while the window is ready; Escape brings it back to the first state.
    for (QWidget *w : std::initializer_list<QWidget *>{tbNovo, tbSair, Dtini, Dtfim, cbEnviarInv, DtInventario, ComboFinalidade, bbLocal})
        w->setEnabled(!pronto);
    FundoEditSintegra(EditLocal, pronto ? kCorFaceSintegra : kCorInfoSintegra);
}

// Readies the window and starts the inventory afresh, either loaded for the chosen date or
// emptied.
void TFormSintegra::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // the inventory of record 74: loaded again, so earlier adjustments are dropped
    if (cbEnviarInv->isChecked()) {
        try {
            CarregarInventario();
        } catch (const std::exception &e) {
            TFormBase::MostrarExcecao(this, e);
            // A failed load leaves the window in the first state, so nothing can be generated from
            // an inventory that was not read.
            return;
        }
    } else {
        // Clears the rows of an earlier round, so the grid and its totals do not show an inventory
        // that will not be sent.
        QInvPro->definirInventario({});
        lbQtde->setText(QStringLiteral("0"));
        lbValotTotal->setText(Decimal().paraTextoBR(2));
    }
    HabilitarGeracaoSintegra(true);
}

// Checks the period and the folder before generating. Each failed check returns with the window
// still ready, so the user can correct a field that is still open, or cancel with Escape, and
// keeps the inventory adjustments meanwhile.
void TFormSintegra::tbGerarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    QDateTime inicio, fim;
    if (!m_parcial) {
        bool ok = false;
        const int ano = EditAno->text().trimmed().toInt(&ok);
        // The same limits as the arrows of UpDownMes, checked again because the text accepts
        // anything up to six characters.
        if (!ok || ano < 1900 || ano > 9999) {
            MostrarMensagem(QStringLiteral("Informe um ano válido."), tmAdvertencia);
            return;
        }
        PeriodoMesSintegra(ano, ComboMes->currentIndex(), inicio, fim);
        // Compares the month's end with the database server's date, so a wrong clock on the
        // workstation does not change the answer.
        if (!MesFinalizadoSintegra(fim, DataHoraServidor().date())) {
            MostrarMensagem(MensagemMesNaoFinalizado(), tmAdvertencia);
            return;
        }
    } else {
        // Equal dates pass, giving a period of one day.
        if (Dtfim->date() < Dtini->date()) {
            MostrarMensagem(QStringLiteral("A data final é anterior à data inicial."), tmAdvertencia);
            return;
        }
        PeriodoLivreSintegra(Dtini->date(), Dtfim->date(), inicio, fim);
    }
    // The folder may come from settings saved earlier, so its existence is checked now; isDir is
    // also false when the path names a file.
    if (EditLocal->text().trimmed().isEmpty() || !QFileInfo(EditLocal->text()).isDir()) {
        MostrarMensagem(MensagemLocalInexistente(), tmAdvertencia);
        return;
    }
    GerarArquivoSintegra(inicio, fim);
    // Reached after a failure too, because GerarArquivoSintegra shows the error itself and does
    // not raise it again. Another attempt therefore starts with "&Novo", which reloads a ticked
    // inventory and drops its adjustments.
    HabilitarGeracaoSintegra(false);
}

// Loads the inventory into the grid and takes both totals from the model. A failure in the load
// leaves here before the labels change and is shown by tbNovoClick.
void TFormSintegra::CarregarInventario()
{
    QInvPro->definirInventario(CarregarInventarioSintegra(EmpresaAtual, DtInventario->date()));
    lbQtde->setText(QString::number(QInvPro->inventario().quantidadeProdutos()));
    lbValotTotal->setText(QInvPro->inventario().valorTotal().paraTextoBR(2));
}

// Takes a picture of the controls for one generation. The period comes from the caller, already
// worked out, while dtIni, dtFim, mes and anoTexto carry the raw inputs to be saved with the
// settings.
TParametrosSintegra TFormSintegra::Parametros(const QDateTime &inicio, const QDateTime &fim) const
{
    TParametrosSintegra p;
    p.empresa = EmpresaAtual;
    p.inicio = inicio;
    p.fim = fim;
    p.pasta = EditLocal->text();
    p.convenio = ComboConvenio->currentIndex();
    // This cast and the two after it rely on each combo listing its items in the order of the
    // enum's values.
    p.natureza = static_cast<TNaturezaSintegra>(ComboNatureza->currentIndex());
    p.finalidade = static_cast<TFinalidadeSintegra>(ComboFinalidade->currentIndex());
    p.direcao = static_cast<TDirecaoSintegra>(ComboNat->currentIndex());
    p.especie = EditEspecie->text().trimmed();
    p.modeloNF = EditCodModeloNF->text();
    p.modeloNFDev = EditCodModeloNFDev->text();
    p.anoTexto = EditAno->text();
    p.mes = ComboMes->currentIndex();
    p.dtIni = Dtini->date();
    p.dtFim = Dtfim->date();
    p.cnpjEspecial54 = CNPJEspecialRegistro54Instalacao();
    p.enviarInventario = cbEnviarInv->isChecked();
    p.dataInventario = DtInventario->date();
    // A pointer to the model's own inventory, not a copy, so the model must stay alive and
    // unchanged until the generation returns. Null when the inventory is not to be sent.
    p.inventario = p.enviarInventario ? &QInvPro->inventario() : nullptr;
    return p;
}

void TFormSintegra::GerarArquivoSintegra(const QDateTime &inicio, const QDateTime &fim)
{
    MostrarAguarde(agProcessando);
    // Disabled before processEvents, which could otherwise deliver a second click and start
    // another generation inside this one.
    tbGerar->setEnabled(false);
    QCoreApplication::processEvents();
    try {
        // The leading :: picks the free function; without it the name would resolve to this
        // method. Parametros is called inside the try, so its errors are reported like those of
        // the generation.
        const TResultadoSintegra r = ::GerarArquivoSintegra(Parametros(inicio, fim));
        // The wait window is closed before the message on both paths, so it does not stay up
        // behind the dialog.
        FecharAguarde();
        QCoreApplication::processEvents();
        MostrarMensagem(MensagemSucessoSintegra() + QDir::toNativeSeparators(QFileInfo(r.arquivo).absolutePath()), tmInformacao);
        tbGerar->setEnabled(true);
    } catch (const std::exception &e) {
        FecharAguarde();
        // Excecao carries its message as a QString; for other exceptions what() is read as UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(MensagemErroGeracaoSintegra() + QStringLiteral("\r\n") + (ex ? ex->mensagem() : QString::fromUtf8(e.what())),
                        tmAdvertencia);
    }
}

// Gives Escape a meaning of its own while the window is ready: going back to the first state after
// a confirmation. Other keys, and Escape in the first state, go to the base class.
void TFormSintegra::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_pronto) {
        // Cleared before the question, so the key counts as used whichever answer is given.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) HabilitarGeracaoSintegra(false);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
