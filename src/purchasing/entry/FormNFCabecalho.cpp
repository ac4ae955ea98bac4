// The goods-entry window's invoice page: the operation, the supplier, the order, the header
// boxes and totals, the return and the cost centre; each box read into the entry as it is left.
#include "purchasing/entry/FormNF.h"

#include "purchasing/entry/FormNFInterno.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/TributosItemEntrada.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Builds the invoice page on one seven-column grid and returns it without wiring any signal. The
// box and button members get their value here, so ligarCabecalho and the mostrar methods can only
// run afterwards. Object names are kept equal to the member names, which lets code that looks a
// box up by name find it, as focarCaixa is asked to do with "EditCNPJ".
QWidget *TFormNF::montarCabecalho()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    g->setVerticalSpacing(2);
    const auto edit = [pagina](const char *nome, bool leitura = false) { return EditEntrada(pagina, nome, leitura); };
    const auto botao = [pagina](const char *nome, const char *dica, const char *texto = "...") { return BotaoEntrada(pagina, nome, dica, texto); };
    DBEditOPNFCod = edit("DBEditOPNFCod");
    bbOpNF = botao("bbOpNF", "Listagem de Operações da Nota Fiscal");
    EditOpNFDes = edit("EditOpNFDes", true);
    EditCNPJ = edit("EditCNPJ");
    EditCNPJ->setToolTip(QStringLiteral("Digite o CNPJ"));
    bbForn = botao("bbForn", "Listagem de Fornecedores");
    sbaddfor = botao("sbaddfor", "Manutenção de Fornecedores", "+");
    EditForDes = edit("EditForDes", true);
    EditForFan = edit("EditForFan", true);
    DBEditPed = edit("DBEditPed");
    DBEditPed->setMaxLength(8);
    bbPed = botao("bbPed", "Listagem de Pedidos de Compra");
    DBEditNFNum = edit("DBEditNFNum");
    // Eight digits at most, so the largest number typed, 99999999, still fits the int that the
    // textChanged handler in ligarCabecalho converts it to.
    DBEditNFNum->setMaxLength(8);
    DBEditNFSerie = edit("DBEditNFSerie");
    DBEditNFSerie->setMaxLength(4);
    DBEdit6 = edit("DBEdit6");
    DBEdit7 = edit("DBEdit7");
    // With this mask a blank box still yields its slashes as text, which is why gravarCabecalho
    // strips them before deciding that a date is empty.
    for (QLineEdit *d : {DBEdit6, DBEdit7}) d->setInputMask(QStringLiteral("99/99/9999"));
    DBEditNFVol = edit("DBEditNFVol");
    DBEditNFPesoBruto = edit("DBEditNFPesoBruto");
    DBEditNFCadHorario = edit("DBEditNFCadHorario");
    cbModelo = new QComboBox(pagina);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // The order matters: AplicarOperacao picks the NF-e model by index 0. The whole text, number
    // and label, is what reaches the entry's Modelo.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    DBRadioGroupTf = new QGroupBox(QStringLiteral("Tipo de Frete"), pagina);
    DBRadioGroupTf->setObjectName(QStringLiteral("DBRadioGroupTf"));
    DBRadioGroupTf->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    auto *tf = new QHBoxLayout(DBRadioGroupTf);
    RadioCIF = new QRadioButton(QStringLiteral("CIF"), DBRadioGroupTf);
    RadioFOB = new QRadioButton(QStringLiteral("FOB"), DBRadioGroupTf);
    tf->addWidget(RadioCIF);
    tf->addWidget(RadioFOB);
    LabelFor = new QLabel(QStringLiteral("Fornecedor"), pagina);
    LabelFor->setObjectName(QStringLiteral("LabelFor"));
    LabelPed = new QLabel(QStringLiteral("Pedido"), pagina);
    LabelPed->setObjectName(QStringLiteral("LabelPed"));
    const auto linha = [pagina](std::initializer_list<QWidget *> ws) { return LinhaEntrada(pagina, ws); };
    g->addWidget(new QLabel(QStringLiteral("Operação"), pagina), 0, 0);
    g->addWidget(linha({DBEditOPNFCod, bbOpNF}), 0, 1);
    g->addWidget(EditOpNFDes, 0, 2, 1, 5);
    g->addWidget(LabelFor, 1, 0);
    g->addWidget(linha({EditCNPJ, bbForn, sbaddfor}), 1, 1);
    g->addWidget(EditForDes, 1, 2, 1, 3);
    g->addWidget(EditForFan, 1, 5, 1, 2);
    g->addWidget(LabelPed, 2, 0);
    g->addWidget(linha({DBEditPed, bbPed}), 2, 1);
    // The array order is the order on screen, left to right; a new box on this row needs just
    // another entry here.
    const struct {
        const char *rotulo;
        QWidget *w;
    } linha2[] = {{"Número", DBEditNFNum}, {"Série", DBEditNFSerie}, {"Modelo", cbModelo}};
    int col = 2;
    auto *l2 = new QHBoxLayout;
    for (const auto &c : linha2) {
        l2->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina));
        l2->addWidget(c.w);
    }
    g->addLayout(l2, 2, col, 1, 5);
    auto *l3 = new QHBoxLayout;
    const struct {
        const char *rotulo;
        QWidget *w;
    } linha3[] = {{"Emissão", DBEdit6}, {"Saída", DBEdit7}, {"Volumes", DBEditNFVol}, {"Peso Bruto", DBEditNFPesoBruto}, {"Lançamento", DBEditNFCadHorario}};
    for (const auto &c : linha3) {
        l3->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina));
        l3->addWidget(c.w);
    }
    l3->addWidget(DBRadioGroupTf);
    g->addLayout(l3, 3, 0, 1, 7);
    auto *totais = new QGroupBox(QStringLiteral("Totais"), pagina);
    auto *gt = new QGridLayout(totais);
    // Each entry holds the address of the member pointer, so the loop below creates the box and
    // stores it in the member itself. The order of the entries fixes each box's place in the grid.
    const struct {
        QLineEdit **e;
        const char *nome, *rotulo;
    } ts[] = {{&DBEdit5, "DBEdit5", "Valor Produtos"}, {&DBEdit10, "DBEdit10", "BC. ICMS"},    {&DBEdit11, "DBEdit11", "Vl. ICMS"},
              {&DBEdit12, "DBEdit12", "BC. ICMS ST"},  {&DBEdit13, "DBEdit13", "Vl. ICMS ST"}, {&DBEdit14, "DBEdit14", "Frete"},
              {&DBEdit15, "DBEdit15", "Seguro"},       {&DBEdit16, "DBEdit16", "Desconto"},    {&DBEdit17, "DBEdit17", "Isento"},
              {&DBEdit18, "DBEdit18", "IPI"},          {&DBEdit19, "DBEdit19", "Outras Desp."}, {&DBEdit2, "DBEdit2", "Valor da Nota"}};
    int n = 0;
    for (const auto &t : ts) {
        *t.e = edit(t.nome);
        // Six boxes to a band, each band taking two grid rows, labels above boxes. For n = 7
        // (Desconto) the label goes to row 7 / 6 * 2 = 2, column 1, and the box to row 3, column
        // 1.
        gt->addWidget(new QLabel(QString::fromUtf8(t.rotulo), totais), n / 6 * 2, n % 6);
        gt->addWidget(*t.e, n / 6 * 2 + 1, n % 6);
        ++n;
    }
    g->addWidget(totais, 4, 0, 1, 7);
    // The boxes of this group are made with the page as parent and move to the group when its
    // layout takes them, so hiding the group hides them too. AplicarOperacao decides whether it is
    // visible.
    GroupNFDev = new QGroupBox(QStringLiteral("Devolução Referente a Nota Fiscal "), pagina);
    GroupNFDev->setObjectName(QStringLiteral("GroupNFDev"));
    auto *gd = new QGridLayout(GroupNFDev);
    DBEdit23 = edit("DBEdit23");
    DBEdit24 = edit("DBEdit24");
    DBEdit25 = edit("DBEdit25");
    bbTDVNF = botao("bbTDVNF", "Listagem de Motivos de Devolução");
    EditTDVNFDes = edit("EditTDVNFDes", true);
    EditTDVNFPenalidade = edit("EditTDVNFPenalidade", true);
    DBEditRca = edit("DBEditRca");
    bbrca = botao("bbrca", "Listagem de R.C.A");
    EditRcaDes = edit("EditRcaDes", true);
    gd->addWidget(new QLabel(QStringLiteral("Número:"), GroupNFDev), 0, 0);
    gd->addWidget(DBEdit23, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Série:"), GroupNFDev), 0, 2);
    gd->addWidget(DBEdit24, 0, 3);
    gd->addWidget(new QLabel(QStringLiteral("Motivos de Devolução"), GroupNFDev), 1, 0);
    gd->addWidget(linha({DBEdit25, bbTDVNF}), 1, 1);
    gd->addWidget(EditTDVNFDes, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Penalidade"), GroupNFDev), 1, 3);
    gd->addWidget(EditTDVNFPenalidade, 1, 4);
    gd->addWidget(new QLabel(QStringLiteral("R.C.A"), GroupNFDev), 2, 0);
    gd->addWidget(linha({DBEditRca, bbrca}), 2, 1);
    gd->addWidget(EditRcaDes, 2, 2, 1, 3);
    g->addWidget(GroupNFDev, 5, 0, 1, 7);
    EditCentroCustoCod = edit("EditCentroCustoCod");
    bbCentroCusto = botao("bbCentroCusto", "Listagem de Centros de Custo");
    EditCentroCustoDes = edit("EditCentroCustoDes", true);
    EditContaCod = edit("EditContaCod");
    bbConta = botao("bbConta", "Listagem de Contas Gerenciais");
    EditContaDes = edit("EditContaDes", true);
    g->addWidget(new QLabel(QStringLiteral("Centro de Custo"), pagina), 6, 0);
    g->addWidget(linha({EditCentroCustoCod, bbCentroCusto}), 6, 1);
    g->addWidget(EditCentroCustoDes, 6, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Conta Gerencial"), pagina), 6, 4);
    g->addWidget(linha({EditContaCod, bbConta}), 6, 5);
    g->addWidget(EditContaDes, 6, 6);
    auto *obs = new QGroupBox(QStringLiteral("Observação"), pagina);
    auto *lo = new QVBoxLayout(obs);
    Mnfobs = new QPlainTextEdit(obs);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    Mnfobs->setMaximumHeight(50);
    lo->addWidget(Mnfobs);
    g->addWidget(obs, 7, 0, 1, 7);
    // The instalments are built as part of this page because they sit at its foot; they get the
    // page as parent and are connected separately by ligarParcelas.
    g->addWidget(montarParcelas(pagina), 8, 0, 1, 7);
    return pagina;
}

void TFormNF::ligarCabecalho()
{
    // the codes described by the window's provider; the operation and the party keep their own exits
    connect(DBEditOPNFCod, &QLineEdit::editingFinished, this, [this] {
        // An exception must not leave a slot and cross Qt's event loop, so handlers that may throw
        // run inside this wrapper. Filling a box with setText fires textChanged but not
        // editingFinished: the exits below answer only the user, while the textChanged handlers
        // also run when code fills a box.
        ExecutarTratandoExcecao([this] {
            // Passing through the box without changing the code does nothing; otherwise every exit
            // would apply the operation again. m_lookupOp is assigned further down, which is fine
            // because the lambda reads the member when it fires, not when it is connected.
            if (!m_editando || !m_lookupOp->CodigoAlterado()) return;
            m_lookupOp->Pesquisar(DBEditOPNFCod);
            AplicarOperacao();
        });
    });
    connect(bbOpNF, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // The operation is applied only when the search reports a choice; a list closed
            // without one leaves the entry as it was.
            if (m_editando && m_lookupOp->Pesquisar(bbOpNF)) AplicarOperacao();
        });
    });
    m_lookupOp = lookup(DBEditOPNFCod, {EditOpNFDes}, bbOpNF);
    connect(EditCNPJ, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairCNPJ(); }); });
    // an emptied CNPJ empties the party
    connect(EditCNPJ, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty()) return;
        EditForDes->clear();
        EditForFan->clear();
        // The party column is emptied only while the window and the invoice row are both being
        // edited and no item has been entered. Items tie the invoice to its supplier, the same
        // rule that SairCNPJ and ListarFornecedores enforce with a message.
        if (m_editando && m_lanc->QueryNF.editando() && m_lanc->QueryNFI.vazio()) m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
    });
    // the number typed is checked against the entries already stored as it changes
    connect(DBEditNFNum, &QLineEdit::textChanged, this, [this](const QString &t) {
        // The focus test separates typing from filling: when mostrarCabecalho sets the number of a
        // loaded invoice, the box normally has no focus and no check is made.
        if (!m_editando || !DBEditNFNum->hasFocus()) return;
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        // Text that is not a whole number, the empty box included, stores null instead of 0. The
        // column must be set before the check, which receives no number and works from the entry.
        m_lanc->QueryNF.campo(QStringLiteral("nfnum")).definirValor(ok ? QVariant(n) : QVariant());
        m_lanc->VerificarNotaCadastrada(false);
    });
    connect(bbForn, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarFornecedores(); }); });
    connect(bbPed, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarPedidos(); }); });
    lookup(EditCentroCustoCod, {EditCentroCustoDes}, bbCentroCusto);
    lookup(EditContaCod, {EditContaDes}, bbConta);
    lookup(DBEditRca, {EditRcaDes}, bbrca);
    lookup(DBEdit25, {EditTDVNFDes, EditTDVNFPenalidade}, bbTDVNF);
    // One handler serves both boxes and always rewrites both values, so a change in one also
    // copies whatever the other holds at that moment, blank counting as 0. AplicarOperacao has to
    // work around this.
    for (QLineEdit *e : {EditCentroCustoCod, EditContaCod})
        connect(e, &QLineEdit::textChanged, this, [this] {
            m_lanc->CentroCusto = EditCentroCustoCod->text().toInt();
            m_lanc->Conta = EditContaCod->text().toInt();
        });
    // The table pairs each box with its column; the box is captured by value because the loop
    // variable is gone when the signal fires. These connections come before the ones on DBEdit23
    // and DBEdit24 below, and Qt calls slots in connection order, so a box in the table is stored
    // before a later handler checks it.
    for (const auto &c : kCamposCabecalhoNF) {
        QLineEdit *e = this->*c.caixa;
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { gravarCabecalho(e); }); });
    }
    // the entry's date and time, not later than the server's
    connect(DBEditNFCadHorario, &QLineEdit::editingFinished, this, [this] {
        if (!m_editando) return;
        const QDateTime t = QDateTime::fromString(DBEditNFCadHorario->text().trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // Text that does not parse as a full date and time is ignored, and the column keeps its
        // last value.
        if (!t.isValid()) return;
        // Stored before the check, because ConferirDataLancamento takes no argument and judges the
        // date held by the entry.
        m_lanc->QueryNF.campo(QStringLiteral("nfcadhorario")).definirValor(t);
        const QString aviso = m_lanc->ConferirDataLancamento();
        if (!aviso.isEmpty()) {
            MostrarMensagem(aviso, tmAdvertencia);
            DBEditNFCadHorario->setFocus();
        }
    });
    // There is no editing test here: filling the memo from code also writes its text to the entry.
    connect(Mnfobs, &QPlainTextEdit::textChanged, this, [this] { m_lanc->Observacao = Mnfobs->toPlainText(); });
    connect(cbModelo, &QComboBox::currentTextChanged, this, [this](const QString &t) { m_lanc->Modelo = t; });
    // a freight type changed while a freight expense is among the documents goes back
    const auto tipoFrete = [this](QRadioButton *b, const QString &codigo) {
        connect(b, &QRadioButton::toggled, this, [this, b, codigo](bool on) {
            // Changing the choice fires toggled twice, off for one button and on for the other;
            // only the "on" is handled, so each change is judged once.
            if (!on || !m_editando) return;
            // The column is written only after the change is accepted, so at this point it still
            // holds the previous code. If it holds F and the user clicks CIF, a refusal finds F
            // here and checks FOB again; any value other than F goes back to CIF.
            const QString anterior = m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed();
            const QString recusa = m_lanc->ConferirTipoFrete(codigo, anterior);
            if (!recusa.isEmpty()) {
                MostrarMensagem(recusa, tmInformacao);
                // Silences the refused button while the other one is checked again, so that its
                // release raises no further signal.
                QSignalBlocker bloqueio(b);
                (anterior == QLatin1String("F") ? RadioFOB : RadioCIF)->setChecked(true);
                return;
            }
            m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(codigo);
        });
    };
    tipoFrete(RadioCIF, QStringLiteral("C"));
    tipoFrete(RadioFOB, QStringLiteral("F"));
    // Number and series together identify the invoice being returned, so leaving either one
    // validates it. Success brings the R.C.A. found for that invoice; a refusal arrives as an
    // exception and empties the whole group, so that no reason or R.C.A. stays on screen for an
    // invoice that was not accepted.
    for (QLineEdit *e : {DBEdit23, DBEdit24})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!m_editando || m_lanc->tipoOperacao() != QLatin1String("DC")) return;
            try {
                m_lanc->ValidarNotaDevolucao();
                EditRcaDes->setText(m_lanc->Descricoes.RcaDes);
                DBEditRca->setText(m_lanc->QueryNF.campo(QStringLiteral("nfrcaparcod")).texto());
            } catch (const Excecao &e) {
                MostrarMensagem(e.mensagem(), tmAdvertencia);
                for (QLineEdit *c : {DBEdit23, DBEdit24, DBEdit25, EditTDVNFDes, EditTDVNFPenalidade, DBEditRca, EditRcaDes}) c->clear();
            }
        });
}

// Applies the typed operation to the entry, then adapts the window to it: the party's label, the
// return group, the pending-quantity box and its grid column, the cost centre, the account and the
// model. A blank or non-numeric code counts as 0 and leaves the cost centre and account boxes
// untouched.
void TFormNF::AplicarOperacao()
{
    const int codigo = DBEditOPNFCod->text().toInt();
    m_lanc->AplicarOperacao(codigo);
    LabelFor->setText(m_lanc->RotuloParceiro);
    GroupNFDev->setVisible(m_lanc->GrupoDevolucaoVisivel);
    const bool devolucao = m_lanc->tipoOperacao() == QLatin1String("DC");
    EditQtdePend->setVisible(devolucao);
    LabelQtdePend->setVisible(devolucao);
    DBGrid2->setColumnHidden(6, !devolucao);
    if (codigo > 0) {
        // Copied before any box is filled, because each setText below fires the handler that
        // rewrites both values from the boxes. With centre 3 and account 7 in the entry and both
        // boxes blank, filling the centre box makes the handler read a blank account and set Conta
        // to 0; the copy still holds 7.
        const int centro = m_lanc->CentroCusto, conta = m_lanc->Conta;
        EditCentroCustoCod->setText(centro > 0 ? QString::number(centro) : QString());
        EditCentroCustoDes->setText(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), centro).toString());
        EditContaCod->setText(conta > 0 ? QString::number(conta) : QString());
        EditContaDes->setText(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0"), conta).toString());
        // Puts both values back after the boxes' signals, so the entry ends with what the
        // operation gave it whatever the handlers wrote in between.
        m_lanc->CentroCusto = centro;
        m_lanc->Conta = conta;
    }
    // Changing the index fires currentTextChanged, and that handler is what carries the new model
    // into the entry.
    if (m_lanc->Operacao.tipoEmissaoNF == QLatin1String("P")) cbModelo->setCurrentIndex(0);
    definirEdicao(m_editando);
}

// Stores one header box in its column, then runs what depends on it: totals, date checks, the
// duplicate check or the damage notice. The box is found through the kCamposCabecalhoNF table; one
// that is not listed there is ignored. Outside editing nothing is written, so walking through an
// invoice on display cannot change it.
void TFormNF::gravarCabecalho(QLineEdit *campo)
{
    if (!m_editando) return;
    for (const auto &c : kCamposCabecalhoNF) {
        if (this->*c.caixa != campo) continue;
        TCampo &f = m_lanc->QueryNF.campo(QLatin1String(c.coluna));
        const QString t = campo->text().trimmed();
        // letters in an amount are no amount: refused, the column keeps its value; leaving the
        // box for the save's button, the save refuses it, and a message or list opening over
        // the window is no exit of the box
        if (!c.data && !textoValidoCabecalhoNF(f, t)) {
            if (QWidget *foco = QApplication::focusWidget(); foco && foco != tbGravar && foco->window() == window()) {
                MostrarMensagem(kValorInvalidoCabecalhoNF, tmAdvertencia);
                campo->setFocus();
            }
            // Leaves before the recalculation, so the total keeps matching the value still in the
            // column.
            return;
        }
        if (c.data) {
            // Three outcomes: a valid date is stored, a box with nothing but slashes clears the
            // column, and an incomplete or impossible date such as 31/02/2024 leaves the column as
            // it was.
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            if (d.isValid()) f.definirValor(d);
            else if (QString(t).remove(u'/').trimmed().isEmpty()) f.limpar();
        } else if (ehDinheiroNF(c.coluna)) {
            f.definirValor(QVariant::fromValue(NumeroCaixa(t)));
            // The box is rewritten from the same number that was stored, so the user sees how the
            // typed text was understood.
            campo->setText(moedaEntrada(NumeroCaixa(t)));
        } else if (t.isEmpty()) {
            f.limpar();
        } else {
            f.definirTexto(t);
        }
        // Any amount but the invoice total itself triggers the sum. DBEdit2 is left out so that a
        // total typed by hand is not replaced by the calculated one as soon as the box is left.
        // The instalment difference is read after the sum because it depends on the new total.
        if (ehDinheiroNF(c.coluna) && campo != DBEdit2) {
            m_lanc->CalcularTotalNota();
            DBEdit2->setText(moedaEntrada(m_lanc->QueryNF.campo(QStringLiteral("nfvl")).decimal()));
            lbDifTotalNF->setText(moedaEntrada(m_lanc->DiferencaParcelas()));
        }
        QString aviso;
        if (campo == DBEdit6) {
            aviso = m_lanc->ConferirDataEmissao();
            if (aviso.isEmpty()) {
                // Only an accepted issue date goes on to fill the exit date; the header is then
                // shown again because that value was set in the entry, not in the box.
                m_lanc->PreencherDataSaida();
                mostrarCabecalho();
            }
        } else if (campo == DBEdit7 || campo == DBEditNFVol || campo == DBEditNFPesoBruto) {
            aviso = m_lanc->ConferirDataSaida();
        } else if (campo == DBEditNFNum || campo == DBEditNFSerie) {
            m_lanc->VerificarNotaCadastrada(false);
        } else if (campo == DBEdit25 && !t.isEmpty()
                   && SelecionarValor(QStringLiteral("select tdvnf_trataavaria from tdvnf where tdvnf_id = :0"), t.toInt()).toString() == QLatin1String("S")) {
            MostrarMensagem(QStringLiteral("Foi selecionado um \"Motivo de devolução\" com a função de avaria selecionada.\r\n"
                                           "Todos os produtos serão laçados com o estoque \"Pendente\"."),
                            tmInformacao);
        }
        // The value is already in the column when the warning appears, since the checks read the
        // entry; the focus goes back to the box just left so that it can be corrected there.
        if (!aviso.isEmpty()) {
            MostrarMensagem(aviso, tmAdvertencia);
            campo->setFocus();
        }
        return;
    }
}

// Copies the invoice row to the boxes and does nothing when no row is loaded. aposParceiro,
// ListarPedidos and the issue-date exit call it to show values the entry has filled in by itself.
void TFormNF::mostrarCabecalho()
{
    if (!m_lanc->QueryNF.ativo() || m_lanc->QueryNF.vazio()) return;
    for (const auto &c : kCamposCabecalhoNF) {
        const TCampo &f = m_lanc->QueryNF.campo(QLatin1String(c.coluna));
        QLineEdit *e = this->*c.caixa;
        // Null dates show as blank. Amounts are always formatted, so zero stays visible, while any
        // other numeric column holding 0 shows as blank: an invoice number of 0 looks like one not
        // yet typed.
        if (c.data) e->setText(f.nulo() ? QString() : f.data().toString(QStringLiteral("dd/MM/yyyy")));
        else if (ehDinheiroNF(c.coluna)) e->setText(moedaEntrada(f.decimal()));
        else e->setText(f.nulo() || (f.ehNumero() && f.inteiro() == 0) ? QString() : f.texto());
    }
    // The same format the box's exit parses; changing one without the other would make that exit
    // ignore the text.
    DBEditNFCadHorario->setText(m_lanc->QueryNF.campo(QStringLiteral("nfcadhorario")).dataHora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    const QString tf = m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed();
    RadioFOB->setChecked(tf == QLatin1String("F"));
    RadioCIF->setChecked(tf == QLatin1String("C"));
    if (m_lanc->QueryNFE.ativo() && !m_lanc->QueryNFE.vazio()) {
        DBEdit28->setText(m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).texto());
        // These boxes carry the name of their column as object name, so the name alone links the
        // two; renaming a box breaks its link to the data.
        for (auto *e : findChildren<QLineEdit *>())
            if (e->objectName().startsWith(QLatin1String("nfe_infprot_"))) e->setText(m_lanc->QueryNFE.campo(e->objectName()).texto());
    }
}

// Resolves the typed CNPJ to a party. The order of the tests matters: an empty box first, then the
// operation, which must be known beforehand, then whether the number really changed, and only then
// the refusal for items already entered. Without the third test, merely passing through the box of
// an invoice with items would raise that refusal.
void TFormNF::SairCNPJ()
{
    if (!m_editando) return;
    const QString texto = EditCNPJ->text().trimmed();
    if (texto.isEmpty()) {
        EditForDes->clear();
        EditForFan->clear();
        m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
        return;
    }
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        EditCNPJ->clear();
        m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
        return;
    }
    // Leading zeros are dropped on both sides for the comparison only, so 0012 and 12 count as the
    // same number. The search further down still receives the text as typed.
    QString semZeros = texto;
    while (semZeros.startsWith(u'0')) semZeros.remove(0, 1);
    QString anterior = m_cnpjAoEntrar;
    while (anterior.startsWith(u'0')) anterior.remove(0, 1);
    if (semZeros == anterior) return;
    if (!m_lanc->QueryNFI.vazio()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        // Puts back the three texts remembered from the last accepted party, so the screen agrees
        // with the column, which was not touched.
        EditCNPJ->setText(m_cnpjAoEntrar);
        EditForDes->setText(m_desAoEntrar);
        EditForFan->setText(m_fanAoEntrar);
        return;
    }
    const auto p = m_lanc->LocalizarParceiroCNPJ(texto);
    if (!p) {
        // An unknown CNPJ is not an error: the supplier list opens and the user chooses from it.
        ListarFornecedores();
        return;
    }
    aposParceiro(*p);
}

// Common end of both ways to choose a party, by CNPJ and from the list. The entry is changed first
// and the header and instalments are shown again afterwards, because they are read back from it.
// The order box is emptied, since an order is chosen for a given party.
void TFormNF::aposParceiro(const TParceiroEntrada &p)
{
    m_lanc->DefinirParceiro(p.Codigo);
    EditCNPJ->setText(p.CNPJ);
    EditForDes->setText(p.Nome);
    EditForFan->setText(p.Fantasia);
    // Remembered before the focus moves at the end: that move can finish the CNPJ box's edit once
    // more, and SairCNPJ then finds the same number and stops instead of applying the party again.
    m_cnpjAoEntrar = p.CNPJ;
    m_desAoEntrar = p.Nome;
    m_fanAoEntrar = p.Fantasia;
    DBEditPed->clear();
    mostrarCabecalho();
    mostrarParcelas();
    // Focus goes to the freight button already chosen, or to CIF when none is.
    if (DBRadioGroupTf->isEnabled()) (RadioFOB->isChecked() ? RadioFOB : RadioCIF)->setFocus();
}

// Opens the supplier list under the same two conditions as SairCNPJ, repeated here because the
// button reaches it directly.
void TFormNF::ListarFornecedores()
{
    if (!m_editando) return;
    if (!m_lanc->QueryNFI.vazio()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        return;
    }
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        return;
    }
    // Boxes never shown, there only to receive the search's answer. Just the code is used; the
    // party is then read in full by that code, so the name and CNPJ come from LerParceiro and not
    // from the list.
    QLineEdit codigo, nome, cnpj, fantasia;
    if (!PesquisarCodigoSemFonte({&codigo}, {&nome, &cnpj, &fantasia}, ObterSQLConsulta(bbForn, 2), false)) return;
    // An empty or non-numeric code converts to 0 and is treated as no choice.
    if (codigo.text().toInt() <= 0) return;
    aposParceiro(m_lanc->LerParceiro(codigo.text().toInt()));
}

// Lets the user pick a purchase order for the current company, party and operation status. The
// entry's own validation comes first, so the list never opens while it objects. Only
// ErroCaixaEntrada is handled here; any other exception goes up to the wrapper in the button's
// handler.
void TFormNF::ListarPedidos()
{
    try {
        m_lanc->ValidarEscolhaPedido();
        QLineEdit codigo;
        TContextoConsultaEntrada c;
        c.Empresa = EmpresaAtual;
        c.Parceiro = m_lanc->parceiro();
        c.StatusOperacao = m_lanc->Operacao.status;
        const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Pedido, 2, c);
        // The query text and its parameters come from the same object and must be passed together.
        // Closing the list, or a code that is not positive, leaves the order as it was.
        if (PesquisarCodigoSemFonte({&codigo}, {}, s.SQL, false, true, true, s.Parametros) && codigo.text().toInt() > 0) {
            m_lanc->DefinirPedido(codigo.text().toInt());
            mostrarCabecalho();
        }
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        m_lanc->QueryNF.campo(QStringLiteral("nfpccod")).limpar();
        DBEditPed->clear();
        // The error names a column of the entry, not a box of the window, so it is translated
        // here: nfparcod leads to the CNPJ, nfopnfcod to the operation, and anything else to the
        // order box itself.
        focarCaixa(e.caixa() == QLatin1String("nfparcod") ? QStringLiteral("EditCNPJ")
                   : e.caixa() == QLatin1String("nfopnfcod") ? QStringLiteral("DBEditOPNFCod")
                                                            : QStringLiteral("DBEditPed"));
    }
}
