/*
 * Edits one transport record held in Dados, with three tabs for registration, payment terms and
 * authority data. Controls are not bound to the record: lerControles copies what was typed into
 * Dados, TRegistroCTe computes, checks or saves on it, and the mostrar methods write the result
 * back. Handlers that compute therefore read the controls first, or typed values would be
 * overwritten by the refresh. m_estado separates viewing from inserting and editing, and
 * AplicarEstado turns it, together with the invoices, status and protocol, into enabled controls.
 * Invoices and instalments change in memory until tbGravarClick stores the whole record and Abrir
 * reads it again.
 */
#include "edocs/cte/FormCTe.h"

#include "edocs/cte/FormCTeIncluirNF.h"
#include "edocs/cte/FormCTeSefaz.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Besides blocking typing, this takes the edit out of the Tab order, so the keyboard moves only
// through fields that can be filled. Returns the same pointer so it can wrap a creation.
QLineEdit *somenteLeitura(QLineEdit *e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QToolButton *botaoLista()
{
    auto *b = new QToolButton;
    b->setText(QStringLiteral("..."));
    return b;
}

// Starts with no rows; the mostrar methods set the row count before filling. Cells cannot be
// edited in place, so changes go through the double-click handlers, which work on Dados and
// redraw.
QTableWidget *gradeCTe(const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The row must already exist, so callers run setRowCount first. setItem takes ownership of the new
// item and deletes the one it replaces, which is why a redraw needs no clearing.
void linhaGrade(QTableWidget *g, int linha, const QStringList &valores)
{
    for (int c = 0; c < valores.size(); ++c) g->setItem(linha, c, new QTableWidgetItem(valores[c]));
}

QString dinheiroCTe(const Decimal &d) { return d.paraTextoBR(2); }

} // namespace

// Builds the tabs, then the look-ups, then the button connections, and ends showing a blank record
// in Consulta. The order matters: the look-ups and connections use edits and buttons that must
// already have been created, and the final mostrar and AplicarEstado touch nearly all of them.
TFormCTe::TFormCTe(QWidget *pai) : TFormBase(pai)
{
    setWindowTitle(QStringLiteral("Conhecimento de Transporte"));
    resize(1100, 690);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = new QPushButton(QStringLiteral("&Novo"));
    tbAlterar = new QPushButton(QStringLiteral("&Alterar"));
    tbGravar = new QPushButton(QStringLiteral("&Gravar"));
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"));
    tbCTE = new QPushButton(QStringLiteral("CT-e"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"));
    tbSair = new QPushButton(QStringLiteral("&Sair"));
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbAlterar->setObjectName(QStringLiteral("tbAlterar"));
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbCTE->setObjectName(QStringLiteral("tbCTE"));
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbNovo, tbAlterar, tbGravar, tbBuscar, tbCTE, tbAjuda, tbSair}) {
        // With autoDefault off, pressing Enter in an edit does not trigger one of these buttons.
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Gravar);
    // the transmission dialog numbers, authorises, bills and cancels the saved CT-e
    protegerAcao(tbCTE, TDireito::Alterar);
    barra->addStretch();
    layout->addLayout(barra);
    PageControl = new QTabWidget;
    layout->addWidget(PageControl, 1);

    // --- Cadastro
    auto *cadastro = new QWidget;
    auto *lcad = new QVBoxLayout(cadastro);
    auto *gCTe = new QGroupBox(QStringLiteral("Conhecimento de Transporte"));
    auto *g = new QGridLayout(gCTe);
    EditCodigo = somenteLeitura(new QLineEdit);
    DBEdit3 = somenteLeitura(new QLineEdit);
    DBEdit4 = somenteLeitura(new QLineEdit);
    DBEdit12 = somenteLeitura(new QLineEdit);
    DBEdit6 = new QDateEdit;
    DBEdit7 = new QDateEdit;
    for (QDateEdit *d : {DBEdit6, DBEdit7}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        // an empty date shows blank: the edit's least date with a blank text
        d->setSpecialValueText(QStringLiteral(" "));
    }
    DTPHSaida = new QTimeEdit;
    DTPHSaida->setDisplayFormat(QStringLiteral("HH:mm"));
    int col = 0;
    for (const auto &par : QList<QPair<QString, QWidget *>>{{QStringLiteral("Código"), EditCodigo}, {QStringLiteral("Número"), DBEdit3},
                                                            {QStringLiteral("Série"), DBEdit4}, {QStringLiteral("Sta."), DBEdit12},
                                                            {QStringLiteral("Emissão"), DBEdit6}, {QStringLiteral("Dt.Saída"), DBEdit7},
                                                            {QStringLiteral("Hora Saída"), DTPHSaida}}) {
        g->addWidget(new QLabel(par.first), 0, col);
        g->addWidget(par.second, 1, col++);
    }
    // Creates one code row: label, code edit, list button and descriptions. The edit and button
    // come in as references to the member pointers because they are created here, so those members
    // are usable only after the call.
    auto linhaCodigo = [&](int linha, const QString &rotulo, QLineEdit *&codigo, QToolButton *&botao, QList<QLineEdit *> descricoes) {
        g->addWidget(new QLabel(rotulo), linha, 0);
        codigo = new QLineEdit;
        botao = botaoLista();
        g->addWidget(codigo, linha, 1);
        g->addWidget(botao, linha, 2);
        int c = 3;
        // The first description spans three columns and later ones take one each. For the
        // operation, EditOpNFDes fills columns 3 to 5, c goes from 3 to 6, and EditOPNFSta lands
        // in column 6. The comma keeps the increment inside the loop body.
        for (QLineEdit *d : descricoes) g->addWidget(somenteLeitura(d), linha, c, 1, c == 3 ? 3 : 1), c += (c == 3 ? 3 : 1);
    };
    EditCliDes = new QLineEdit;
    EditOpNFDes = new QLineEdit;
    EditOPNFSta = new QLineEdit;
    EditSegParDes = new QLineEdit;
    linhaCodigo(2, QStringLiteral("Cliente"), DBEditCliCod, bbCli, {EditCliDes});
    linhaCodigo(3, QStringLiteral("Operação"), DBEditOpnfCod, bbOpNF, {EditOpNFDes, EditOPNFSta});
    linhaCodigo(4, QStringLiteral("Seguradora"), DBEditSegParCod, bbSeg, {EditSegParDes});
    DBEditCliCod->setObjectName(QStringLiteral("DBEditCliCod"));
    DBEditOpnfCod->setObjectName(QStringLiteral("DBEditOpnfCod"));
    DBEditSegParCod->setObjectName(QStringLiteral("DBEditSegParCod"));
    g->addWidget(new QLabel(QStringLiteral("Responsável Seguro")), 5, 0);
    cbRespSeguro = new QComboBox;
    cbRespSeguro->addItems({QStringLiteral("Remetente"), QStringLiteral("Expedidor"), QStringLiteral("Recebedor"), QStringLiteral("Destinatario"),
                            QStringLiteral("Emitente"), QStringLiteral("Tomador do Servico")});
    g->addWidget(cbRespSeguro, 5, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Observação")), 5, 3);
    Memo1 = new QPlainTextEdit;
    Memo1->setMaximumHeight(48);
    g->addWidget(Memo1, 5, 4, 1, 3);
    lcad->addWidget(gCTe);

    auto *gNotas = new QGroupBox(QStringLiteral("Notas Fiscais"));
    auto *ln = new QVBoxLayout(gNotas);
    // The titles follow the order of the values that mostrarNotas passes for each row; a column
    // added or moved here must be changed there too.
    DBGridNotas = gradeCTe({QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Parceiro"),
                            QStringLiteral("Nome"), QStringLiteral("Emissão"), QStringLiteral("Valor"), QStringLiteral("Protocolo"),
                            QStringLiteral("Chave")});
    ln->addWidget(DBGridNotas);
    bbIncluirNotas = new QPushButton(QStringLiteral("Adicionar Notas"));
    bbIncluirNotas->setObjectName(QStringLiteral("bbIncluirNotas"));
    protegerAcao(bbIncluirNotas, TDireito::Gravar);
    ln->addWidget(bbIncluirNotas, 0, Qt::AlignLeft);
    lcad->addWidget(gNotas, 1);

    auto *gValores = new QGroupBox(QStringLiteral("Valores/Tributação"));
    auto *lv = new QGridLayout(gValores);
    // The service value is the one amount typed by the user. The others are read-only and come
    // from Dados through mostrarValores, after the operation's tax group, the invoices or the ICMS
    // calculation changed them.
    DBEdit5 = new QLineEdit;
    DBEdit1 = somenteLeitura(new QLineEdit);
    DBEdit2 = somenteLeitura(new QLineEdit);
    DBEdit8 = somenteLeitura(new QLineEdit);
    DBEdit9 = somenteLeitura(new QLineEdit);
    DBEdit10 = somenteLeitura(new QLineEdit);
    DBEdit11 = somenteLeitura(new QLineEdit);
    DBEdit13 = somenteLeitura(new QLineEdit);
    col = 0;
    for (const auto &par : QList<QPair<QString, QLineEdit *>>{{QStringLiteral("Valor Serviço"), DBEdit5}, {QStringLiteral("Base ICMS"), DBEdit1},
                                                              {QStringLiteral("% Red. Base"), DBEdit2}, {QStringLiteral("Aliq. ICMS"), DBEdit8},
                                                              {QStringLiteral("Valor ICMS"), DBEdit9}, {QStringLiteral("CST"), DBEdit10},
                                                              {QStringLiteral("CFOP"), DBEdit11}, {QStringLiteral("Valor Mercadorias"), DBEdit13}}) {
        lv->addWidget(new QLabel(par.first), 0, col);
        lv->addWidget(par.second, 1, col++);
    }
    lcad->addWidget(gValores);
    PageControl->addTab(cadastro, QStringLiteral("Cadastro"));

    // --- Condições de Pagamento
    TSCondicoes = new QWidget;
    auto *lp = new QVBoxLayout(TSCondicoes);
    // Column order matches the value list in mostrarParcelas. Row numbers also match positions in
    // Dados.parcelas, which the double-click handler relies on.
    DBGridCP = gradeCTe({QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Vencimento")});
    lp->addWidget(DBGridCP, 1);
    auto *gAuto = new QGroupBox(QStringLiteral("Lançamento Automático"));
    auto *la = new QGridLayout(gAuto);
    DBEditPlpgCod = new QLineEdit;
    bbPlpg = botaoLista();
    EditPlpgDes = somenteLeitura(new QLineEdit);
    DBEditCob = new QLineEdit;
    bbCob = botaoLista();
    EditCobDes = somenteLeitura(new QLineEdit);
    la->addWidget(new QLabel(QStringLiteral("Cobrança")), 0, 0);
    la->addWidget(DBEditCob, 0, 1);
    la->addWidget(bbCob, 0, 2);
    la->addWidget(EditCobDes, 0, 3);
    la->addWidget(new QLabel(QStringLiteral("Plano Pag.")), 1, 0);
    la->addWidget(DBEditPlpgCod, 1, 1);
    la->addWidget(bbPlpg, 1, 2);
    la->addWidget(EditPlpgDes, 1, 3);
    lp->addWidget(gAuto);
    GroupManual = new QGroupBox(QStringLiteral("Lancamento Manual"));
    auto *lm = new QGridLayout(GroupManual);
    EditCTePlpgCod = new QLineEdit;
    EditTCCod = new QLineEdit;
    bbTC = botaoLista();
    EditTCDes = somenteLeitura(new QLineEdit);
    EditCTePlpgV = new QLineEdit;
    EditCTePlpgDVenc = new QDateEdit(QDate::currentDate());
    EditCTePlpgDVenc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    bbGravarParcela = new QPushButton(QStringLiteral("Gravar Parcela"));
    bbGravarParcela->setObjectName(QStringLiteral("bbGravarParcela"));
    // keeps the instalment in the CT-e being edited; "&Gravar" writes it with the rest
    declararSemGravacao(bbGravarParcela);
    lm->addWidget(new QLabel(QStringLiteral("Parcela")), 0, 0);
    lm->addWidget(EditCTePlpgCod, 1, 0);
    lm->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança")), 0, 1);
    lm->addWidget(EditTCCod, 1, 1);
    lm->addWidget(bbTC, 1, 2);
    lm->addWidget(EditTCDes, 1, 3);
    lm->addWidget(new QLabel(QStringLiteral("Valor")), 0, 4);
    lm->addWidget(EditCTePlpgV, 1, 4);
    lm->addWidget(new QLabel(QStringLiteral("Vencimento")), 0, 5);
    lm->addWidget(EditCTePlpgDVenc, 1, 5);
    lm->addWidget(bbGravarParcela, 1, 6);
    lp->addWidget(GroupManual);
    // This tab has to stay second, because mostrar and OperacaoEscolhida hide and show it by index
    // 1.
    PageControl->addTab(TSCondicoes, QStringLiteral("Condições de Pagamento"));

    // --- Informações CT-e
    auto *info = new QWidget;
    auto *li = new QFormLayout(info);
    EditChave = somenteLeitura(new QLineEdit);
    EditProtocolo = somenteLeitura(new QLineEdit);
    EditDhRecbto = somenteLeitura(new QLineEdit);
    EditMensagem = somenteLeitura(new QLineEdit);
    EditTpAmb = somenteLeitura(new QLineEdit);
    EditVerAplic = somenteLeitura(new QLineEdit);
    EditCStat = somenteLeitura(new QLineEdit);
    EditDigVal = somenteLeitura(new QLineEdit);
    li->addRow(QStringLiteral("Chave"), EditChave);
    li->addRow(QStringLiteral("Nº Protocolo"), EditProtocolo);
    li->addRow(QStringLiteral("Dt. Recebimento"), EditDhRecbto);
    li->addRow(QStringLiteral("Mensagem"), EditMensagem);
    li->addRow(QStringLiteral("Tipo Ambiente"), EditTpAmb);
    li->addRow(QStringLiteral("Versão Aplic."), EditVerAplic);
    li->addRow(QStringLiteral("Cod. Status"), EditCStat);
    li->addRow(QStringLiteral("Dig. Value"), EditDigVal);
    PageControl->addTab(info, QStringLiteral("Informações CT-e"));

    // look-ups: the logged company goes as a bound parameter after the code
    // the operation and plan buttons check the customer and the charge type before any list:
    // connected first, the lookups leave their clicks to these handlers
    connect(bbOpNF, &QToolButton::clicked, this, &TFormCTe::bbOpNFClick);
    connect(bbPlpg, &QToolButton::clicked, this, &TFormCTe::bbPlpgClick);
    // The typed-code query and the list query carry the same filters on company, type, situation
    // and nature. A code that the list would not offer therefore finds no row when typed either,
    // so a change to one filter belongs in both.
    auto *op = VincularLookupCodigo(
        DBEditOpnfCod, bbOpNF,
        QStringLiteral("select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descricao, opnfsta as Status from opnf "
                       "join eol on eolopnfcod = opnfcod where opnfcod = :0 and eolempparcod = :1 and opnftopnfcod = 'CT' and opnfsit = 'A' "
                       "and opnfnat = 'S'"),
        QStringLiteral("select opnfcod as Codigo, Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descricao, "
                       "opnfsta as Status from opnf join eol on eolopnfcod = opnfcod where opnfdes like :0 and eolempparcod = :1 "
                       "and opnftopnfcod = 'CT' and opnfsit = 'A' and opnfnat = 'S' order by 2"),
        {EditOpNFDes, EditOPNFSta});
    // Supplies :1 in both queries, the company whose operations may be used; :0 is the code or
    // search text.
    op->ParametrosAdicionais = {EmpresaAtual};
    // Kept because bbOpNFClick starts the search itself, once it has seen that a customer is
    // filled in.
    m_lookupOperacao = op;
    // Both queries join cli and require parsit 'A', so a partner that is not a customer, or has
    // another situation, is not found by typing or by list.
    VincularLookupCodigo(DBEditCliCod, bbCli,
                         QStringLiteral("select pardes as Razao from par join cli on cliparcod = parcod where parcod = :0 and parsit = 'A'"),
                         QStringLiteral("select parcod as Codigo, pardes as Razao, parfan as Fantasia from par join cli on cliparcod = parcod "
                                        "where parsit = 'A' and cast(parcod as varchar(20)) like :0 order by pardes"),
                         {EditCliDes});
    VincularLookupCodigo(DBEditSegParCod, bbSeg, QStringLiteral("select pardes as Descricao from par where parcod = :0"),
                         QStringLiteral("select parcod as Codigo, pardes as Descricao from par where cast(parcod as varchar(20)) like :0 order by pardes"),
                         {EditSegParDes});
    // The pointer is kept for bbPlpgClick, which opens the list only after a charge type is given
    // and then proposes the instalments.
    m_lookupPlano = VincularLookupCodigo(DBEditPlpgCod, bbPlpg, QStringLiteral("select plpgdes as Descricao, plpgcondicao as Condicao from plpg where plpgcod = :0"),
                         QStringLiteral("select plpgcod as Codigo, plpgdes as Descricao, plpgcondicao as Condicao from plpg "
                                        "where cast(plpgcod as varchar(20)) like :0 order by plpgdes"),
                         {EditPlpgDes});
    // The charge type appears twice, in the automatic panel and in the manual instalment panel.
    // Both pairs share the same queries and differ only in the widgets they fill.
    for (const auto &tc : {qMakePair(DBEditCob, qMakePair(bbCob, EditCobDes)), qMakePair(EditTCCod, qMakePair(bbTC, EditTCDes))})
        VincularLookupCodigo(tc.first, tc.second.first, QStringLiteral("select tcdes as Descricao from tc where tccod = :0"),
                             QStringLiteral("select tccod as Codigo, tcdes as Descricao from tc where cast(tccod as varchar(20)) like :0 order by tcdes"),
                             {tc.second.second});

    connect(tbNovo, &QPushButton::clicked, this, &TFormCTe::tbNovoClick);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormCTe::tbAlterarClick);
    // The button has no use for the success flag that tbGravarClick returns; the record-editing
    // hook further down does.
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbBuscar, &QPushButton::clicked, this, &TFormCTe::tbBuscarClick);
    connect(tbCTE, &QPushButton::clicked, this, &TFormCTe::tbCTEClick);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // the tax group whichever way the operation came: typed or chosen from the list
    connect(DBEditOpnfCod, &QLineEdit::editingFinished, this, &TFormCTe::OperacaoEscolhida);
    connect(bbIncluirNotas, &QPushButton::clicked, this, &TFormCTe::bbIncluirNotasClick);
    // Double-clicking an invoice asks to remove it, and the row number is its position in
    // Dados.notas.
    connect(DBGridNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { RemoverNota(linha); });
    connect(DBEdit5, &QLineEdit::editingFinished, this, &TFormCTe::DBEdit5Exit);
    // the amounts: a click selects the value shown, so what is typed replaces it; two decimals
    for (QLineEdit *e : {DBEdit5, EditCTePlpgV}) TCompCtrl::Create(e)->SomenteValorDecimal(2);
    connect(bbGravarParcela, &QPushButton::clicked, this, &TFormCTe::GravarParcela);
    // Double-clicking an instalment loads it into the manual panel and asks what to do with it.
    // Changing keeps it in the panel until GravarParcela replaces the entry with the same number;
    // deleting takes it out of Dados at once.
    connect(DBGridCP, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // Grid rows are indexes into Dados.parcelas, so the range is checked before indexing. In
        // Consulta the record must not change, and the click is ignored.
        if (m_estado == Estado::Consulta || linha < 0 || linha >= Dados.parcelas.size()) return;
        if (!exigirDireito(TDireito::Gravar)) return;
        const TParcelaCTe &p = Dados.parcelas[linha];
        EditCTePlpgCod->setText(QString::number(p.parcela));
        EditTCCod->setText(QString::number(p.tipoCobranca));
        EditTCDes->setText(p.descricaoCobranca);
        EditCTePlpgV->setText(dinheiroCTe(p.valor));
        EditCTePlpgDVenc->setDate(p.vencimento);
        // the instalment stays in the panel to be changed and saved again, or goes
        const QString escolha = PerguntarRegistroExistente();
        if (escolha == QLatin1String("mrAlterar")) {
            EditCTePlpgV->setFocus();
            return;
        }
        if (escolha == QLatin1String("mrExcluir")) {
            // Only the list in memory changes here; giving up the edit brings a saved record's
            // instalments back through Abrir.
            Dados.parcelas.removeAt(linha);
            mostrarParcelas();
        }
        // Reached after a deletion and after any answer other than changing, so the panel does not
        // keep the number and amount of an instalment that is not being edited.
        for (QLineEdit *e : {EditCTePlpgCod, EditCTePlpgV}) e->clear();
    });
    // Esc gives the CT-e being typed up after the question; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_estado != Estado::Consulta; },
                            .gravar = [this] { return tbGravarClick(); },
                            .desistir = [this] {
                                // A record that already has a code is read again from the
                                // database, which drops all unsaved changes. One without a code
                                // has nothing to read, so a blank record takes its place.
                                if (Dados.ctecod > 0) {
                                    Abrir(Dados.ctecod);
                                    return;
                                }
                                Dados = TRegistroCTe::Novo(EmpresaAtual);
                                m_estado = Estado::Consulta;
                                mostrar();
                                AplicarEstado();
                            }});
    Dados = TRegistroCTe::Novo(EmpresaAtual);
    mostrar();
    AplicarEstado();
}

namespace {
// A date the CT-e lacks (none, or the program's empty-date marker) shows blank, and a blank
// edit reads back as no date.
void MostrarDataCTe(QDateEdit *edit, const QDate &data)
{
    // The whole chain of tests is the condition. An invalid date, the empty marker or anything at
    // or below the minimum becomes the minimum date, which the edit displays as its blank special
    // text.
    edit->setDate(!data.isValid() || EhDataVazia(data) || data <= edit->minimumDate() ? edit->minimumDate() : data);
}
// The inverse of MostrarDataCTe: a blank edit stands at its minimum date and gives an invalid
// QDate, so a missing date survives showing and reading without turning into a real one.
QDate DataDigitadaCTe(const QDateEdit *edit) { return edit->date() <= edit->minimumDate() ? QDate() : edit->date(); }
} // namespace

// Copies the typed fields into Dados and leaves the calculated amounts, the invoices and the
// instalments as they are. It has to run before TRegistroCTe works on Dados, which otherwise holds
// the values of the last read.
void TFormCTe::lerControles()
{
    Dados.ctedtemi = DataDigitadaCTe(DBEdit6);
    Dados.ctedtsai = DataDigitadaCTe(DBEdit7);
    Dados.ctehrsai = DTPHSaida->time();
    // toInt gives 0 for an empty or non-numeric text, so 0 stands for "no code" in this and the
    // other code fields. The handlers test for <= 0, and mostrar shows such a code as blank.
    Dados.ctedestparcod = DBEditCliCod->text().toInt();
    Dados.cteopnfcod = DBEditOpnfCod->text().toInt();
    Dados.ctesegparcod = DBEditSegParCod->text().toInt();
    Dados.cterespseguro = cbRespSeguro->currentIndex();
    // A longer observation is cut to its first 254 characters without a message.
    Dados.cteobs = Memo1->toPlainText().left(254);
    Dados.ctevl = TextoParaValor(DBEdit5->text()).arredondado(2);
    Dados.cteplpgcod = DBEditPlpgCod->text().toInt();
    Dados.ctetccod = DBEditCob->text().toInt();
}

// Also rewrites DBEdit5, the typed service value. A caller that has not run lerControles first
// would replace the user's text with the older amount in Dados.
void TFormCTe::mostrarValores()
{
    DBEdit5->setText(dinheiroCTe(Dados.ctevl));
    DBEdit1->setText(dinheiroCTe(Dados.ctebcicms));
    DBEdit2->setText(dinheiroCTe(Dados.ctepercredbcicms));
    DBEdit8->setText(dinheiroCTe(Dados.ctealiqicms));
    DBEdit9->setText(dinheiroCTe(Dados.ctevlicms));
    // A negative code means no CST and shows blank, because 0 is a valid one. The value is padded
    // to two digits: 0 shows as "00" and 40 as "40".
    DBEdit10->setText(Dados.ctecstcod < 0 ? QString() : QStringLiteral("%1").arg(Dados.ctecstcod, 2, 10, QLatin1Char('0')));
    DBEdit11->setText(Dados.ctecfopcod > 0 ? QString::number(Dados.ctecfopcod) : QString());
    DBEdit13->setText(dinheiroCTe(Dados.ctevlmerc));
}

// Redraws the grid from Dados.notas, keeping row i equal to list position i, which RemoverNota
// depends on.
void TFormCTe::mostrarNotas()
{
    DBGridNotas->setRowCount(int(Dados.notas.size()));
    for (int i = 0; i < Dados.notas.size(); ++i) {
        const TNotaCTe &n = Dados.notas[i];
        linhaGrade(DBGridNotas, i,
                   {QString::number(n.nfcod), QString::number(n.nfnum), n.nfserie, QString::number(n.nfparcod), n.pardes,
                    n.nfdtemi.toString(QStringLiteral("dd/MM/yyyy")), dinheiroCTe(n.nfvl), n.nprot, n.chave});
    }
}

// Must follow each change to Dados.parcelas, since the double-click handler takes the row as a
// list position.
void TFormCTe::mostrarParcelas()
{
    DBGridCP->setRowCount(int(Dados.parcelas.size()));
    for (int i = 0; i < Dados.parcelas.size(); ++i) {
        const TParcelaCTe &p = Dados.parcelas[i];
        linhaGrade(DBGridCP, i,
                   {QString::number(p.parcela), QString::number(p.tipoCobranca), p.descricaoCobranca, dinheiroCTe(p.valor),
                    p.vencimento.toString(QStringLiteral("dd/MM/yyyy"))});
    }
}

// Shows the whole record. The descriptions and authority data are queried by ctecod from the saved
// rows, not from the codes in Dados, so this fits a record just opened or just created. In the
// middle of an edit it would show the saved descriptions beside newly typed codes; the partial
// mostrar methods serve there.
void TFormCTe::mostrar()
{
    // While set, OperacaoEscolhida and DBEdit5Exit return at once, so filling the controls cannot
    // start a tax calculation on a half-shown record.
    m_mostrando = true;
    EditCodigo->setText(Dados.ctecod > 0 ? QString::number(Dados.ctecod) : QString());
    DBEdit3->setText(QString::number(Dados.ctenum));
    DBEdit4->setText(Dados.cteserie);
    DBEdit12->setText(Dados.ctesta);
    MostrarDataCTe(DBEdit6, Dados.ctedtemi);
    MostrarDataCTe(DBEdit7, Dados.ctedtsai);
    DTPHSaida->setTime(Dados.ctehrsai);
    DBEditCliCod->setText(Dados.ctedestparcod > 0 ? QString::number(Dados.ctedestparcod) : QString());
    DBEditOpnfCod->setText(Dados.cteopnfcod > 0 ? QString::number(Dados.cteopnfcod) : QString());
    DBEditSegParCod->setText(Dados.ctesegparcod > 0 ? QString::number(Dados.ctesegparcod) : QString());
    DBEditPlpgCod->setText(Dados.cteplpgcod > 0 ? QString::number(Dados.cteplpgcod) : QString());
    DBEditCob->setText(Dados.ctetccod > 0 ? QString::number(Dados.ctetccod) : QString());
    // descriptions of the codes
    const QVariantList d = SelecionarValor(
                               QStringLiteral("Select opnfdes,opnfsta,dest.pardes,tcdes,plpgdes,seg.pardes From cte left join opnf on opnfcod = cteopnfcod "
                                              "left join par dest on dest.parcod = ctedestparcod left join par seg on seg.parcod = ctesegparcod "
                                              "left join tc on tccod = ctetccod left join plpg on plpgcod = cteplpgcod where ctecod = :0"),
                               Dados.ctecod)
                               .toList();
    // The indexes follow the column order of the select. QList::value gives an empty QVariant past
    // the end, so when no row is found the descriptions are simply cleared.
    EditOpNFDes->setText(d.value(0).toString());
    EditOPNFSta->setText(d.value(1).toString().trimmed());
    EditCliDes->setText(d.value(2).toString());
    EditCobDes->setText(d.value(3).toString());
    EditPlpgDes->setText(d.value(4).toString());
    EditSegParDes->setText(d.value(5).toString());
    cbRespSeguro->setCurrentIndex(Dados.cterespseguro);
    Memo1->setPlainText(Dados.cteobs);
    mostrarValores();
    mostrarNotas();
    mostrarParcelas();
    const QVariantList x = SelecionarValor(QStringLiteral("select ctexmlchave, ctexml_infprot_nprot, ctexml_infprot_dhrecbto, ctexml_infprot_msg, "
                                                          "ctexml_infprot_tpamb, ctexml_infprot_veraplic, ctexml_infprot_cstat, ctexml_infprot_digval "
                                                          "from ctexml where ctexmlctecod = :0"),
                                           Dados.ctecod)
                               .toList();
    // The edits are listed in the order of the selected columns; the loop pairs them by position.
    // With no ctexml row they all become blank.
    const QList<QLineEdit *> info = {EditChave, EditProtocolo, EditDhRecbto, EditMensagem, EditTpAmb, EditVerAplic, EditCStat, EditDigVal};
    for (int i = 0; i < info.size(); ++i) info[i]->setText(x.value(i).toString());
    TSCondicoes->setEnabled(Dados.cteopnfcod <= 0 || TRegistroCTe::OperacaoGeraContas(Dados.cteopnfcod));
    // The payment tab is hidden only when an operation is chosen and it generates no accounts.
    // While no operation is set, the tab stays available.
    PageControl->setTabVisible(1, Dados.cteopnfcod <= 0 || TRegistroCTe::OperacaoGeraContas(Dados.cteopnfcod));
    m_mostrando = false;
}

// Derives what is enabled from m_estado, the presence of invoices, ctesta and the protocol. It
// keeps no state of its own, so it must be called again after any of these changes.
void TFormCTe::AplicarEstado()
{
    const bool editando = m_estado != Estado::Consulta;
    const bool semNotas = Dados.notas.isEmpty();
    tbNovo->setEnabled(!editando);
    tbBuscar->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    // The dialog works on the stored record by its code, so it stays closed to a record that is
    // unsaved or being edited.
    tbCTE->setEnabled(!editando && Dados.ctecod > 0);
    // Editing needs status "AA" and no protocol. tbAlterarClick repeats the same conditions, and
    // the two must change together.
    tbAlterar->setEnabled(!editando && Dados.ctecod > 0 && Dados.ctesta == QLatin1String("AA") && Dados.protocolo.isEmpty());
    // the insurance responsible is chosen while the CT-e is typed, invoices or not; its
    // operation, customer, insurer and observation only before it carries an invoice
    for (QWidget *w : QList<QWidget *>{DBEdit6, DBEdit7, DTPHSaida, bbIncluirNotas, DBGridNotas, DBEdit5, cbRespSeguro}) w->setEnabled(editando);
    for (QWidget *w : QList<QWidget *>{DBEditOpnfCod, bbOpNF, DBEditCliCod, bbCli, DBEditSegParCod, bbSeg, Memo1})
        w->setEnabled(editando && semNotas);
    // Instalments need the "AA" status as well as an edit in progress; the other fields do not
    // look at the status.
    const bool parcelas = editando && Dados.ctesta == QLatin1String("AA");
    for (QWidget *w : QList<QWidget *>{GroupManual, DBEditPlpgCod, bbPlpg, DBEditCob, bbCob}) w->setEnabled(parcelas);
}

void TFormCTe::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    Dados = TRegistroCTe::Novo(EmpresaAtual);
    m_estado = Estado::Insercao;
    mostrar();
    PageControl->setCurrentIndex(0);
    AplicarEstado();
    // Comes after AplicarEstado because a disabled widget does not accept the focus, and in
    // Consulta this edit is disabled.
    DBEditCliCod->setFocus();
}

// Starts editing the record already in Dados, without reading it again, after testing the right,
// the status and the protocol itself.
void TFormCTe::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (Dados.ctecod <= 0 || Dados.ctesta != QLatin1String("AA") || !Dados.protocolo.isEmpty()) return;
    m_estado = Estado::Edicao;
    AplicarEstado();
}

// Replaces Dados with the stored record and returns to Consulta, so anything typed and not saved
// is lost. Also used to refresh the form after saving, after the CT-e dialog and on giving up an
// edit.
void TFormCTe::Abrir(int ctecod)
{
    Dados = TRegistroCTe::Abrir(ctecod);
    m_estado = Estado::Consulta;
    mostrar();
    AplicarEstado();
}

// Checks the focused code, asks for confirmation, reads the controls and saves. True means the
// record was stored and reopened. A missing right, an unknown code, a "no" or an error gives
// false, leaving the form in its editing state with the typed values.
bool TFormCTe::tbGravarClick()
{
    // The right depends on what is being saved: inserting needs Incluir, changing needs Alterar.
    // It is tested here because the method is also called by the record-editing hook, not just by
    // the button.
    if (!exigirDireito(m_estado == Estado::Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    QWidget *const focado = focusWidget();
    // the field a refusal names comes forward on its own tab
    auto mostrarCampo = [this](const QString &campo) {
        // The keys must equal the names that ErroCampoCTe carries. CST and CFOP have no field to
        // type in, so they lead to the operation.
        const QHash<QString, QWidget *> campos{{QStringLiteral("Cliente"), DBEditCliCod},     {QStringLiteral("Operação"), DBEditOpnfCod},
                                               {QStringLiteral("CST"), DBEditOpnfCod},        {QStringLiteral("CFOP"), DBEditOpnfCod},
                                               {QStringLiteral("Seguradora"), DBEditSegParCod}, {QStringLiteral("Dt. Emi."), DBEdit6},
                                               {QStringLiteral("Dt. Saída"), DBEdit7},         {QStringLiteral("Resp. Seguro"), cbRespSeguro},
                                               {QStringLiteral("Valor"), DBEdit5},             {QStringLiteral("Cobrança"), DBEditCob},
                                               {QStringLiteral("Plano de Pagamento"), DBEditPlpgCod}};
        QWidget *w = campos.value(campo);
        // A field name missing from the table leaves the focus alone; the message has already been
        // shown.
        if (!w) return;
        // The tab holding the field is brought forward before the focus is set, so the user sees
        // where the cursor went.
        for (int i = 0; i < PageControl->count(); ++i)
            if (PageControl->widget(i)->isAncestorOf(w)) PageControl->setCurrentIndex(i);
        w->setFocus();
    };
    // the code typed in the focused edit must exist before anything is checked or written
    struct CodigoFocado {
        QLineEdit *edit;
        const char *campo, *sql;
    };
    const CodigoFocado codigos[] = {
        {DBEditCliCod, "Cliente", "select 1 from cli where cliparcod = :0"},
        {DBEditOpnfCod, "Operação", "select 1 from opnf where opnfcod = :0"},
        {DBEditSegParCod, "Seguradora", "select 1 from par where parcod = :0"},
        {DBEditPlpgCod, "Plano de Pagamento", "select 1 from plpg where plpgcod = :0"},
        {DBEditCob, "Cobrança", "select 1 from tc where tccod = :0"},
        {EditTCCod, "Tipo de Cobrança", "select 1 from tc where tccod = :0"},
    };
    // Only the code edit that held the focus on entry is checked, and only for existence, not for
    // the narrower filters of the look-ups. With the focus elsewhere no entry matches and the loop
    // ends without a query.
    for (const CodigoFocado &c : codigos) {
        if (focado != c.edit || c.edit->text().trimmed().isEmpty()) continue;
        // Text that is not a whole number converts to 0 and is refused without a query: "12a"
        // gives 0, while "12" goes on to ExisteRegistro.
        const qlonglong codigo = c.edit->text().trimmed().toLongLong();
        if (codigo > 0 && ExisteRegistro(QString::fromUtf8(c.sql), codigo)) continue;
        MostrarMensagem(QStringLiteral("Código \"%1\" inexistente!").arg(QString::fromUtf8(c.campo)), tmAdvertencia);
        c.edit->setFocus();
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar Conhecimento de Transporte?"), tmConfirmacao) != mrYes) return false;
    // Placed after the confirmation, so answering "no" leaves Dados as it was.
    lerControles();
    MostrarAguarde(agProcessando);
    try {
        TRegistroCTe::Gravar(Dados);
    } catch (const ErroCampoCTe &e) {
        // The wait window is closed before the message box opens, on the failure paths as well as
        // after success.
        FecharAguarde();
        // Shows the instalments as the failed save left them in Dados, so the grid and the list
        // agree when the user goes on editing.
        mostrarParcelas();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        mostrarCampo(e.campo());
        return false;
    } catch (const Excecao &e) {
        FecharAguarde();
        mostrarParcelas();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    FecharAguarde();
    // Relies on Dados.ctecod holding the record's code after Gravar, for a new record too. Reading
    // it back shows what was really stored and ends the edit.
    Abrir(Dados.ctecod);
    return true;
}

void TFormCTe::tbBuscarClick()
{
    QLineEdit codigo;
    // The local edit only receives the chosen code and is never shown by this form. The list is
    // limited to the current company and leaves out records with status 'EX'.
    if (!PesquisarCodigo(nullptr, {&codigo}, {},
                         QStringLiteral("select ctecod,ctenum,cteserie,ctesta,ctevl,cteopnfcod as Codigo_operacao,opnfdes as Descricao_Operacao "
                                        "from cte left join opnf on cteopnfcod = opnfcod where cast(ctecod as varchar(20)) like :0 "
                                        "and ctesta <> 'EX' and cteempparcod = :1 order by ctecod"),
                         false, true, true, {EmpresaAtual}))
        return;
    if (codigo.text().toInt() > 0) Abrir(codigo.text().toInt());
}

void TFormCTe::tbCTEClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (Dados.ctecod <= 0) return;
    {
        // The inner block destroys the dialog before the record is read again.
        TFormCTeSefaz dialogo(Dados.ctecod, this);
        dialogo.exec();
    }
    // the dialog numbered, billed or cancelled it through its own modules: read it again
    Abrir(Dados.ctecod);
}

void TFormCTe::bbOpNFClick()
{
    if (m_estado == Estado::Consulta) return;
    // Tests the text of the edit rather than Dados, which may not have the customer just typed
    // yet.
    if (DBEditCliCod->text().toInt() <= 0) {
        Dados.cteopnfcod = 0;
        DBEditOpnfCod->clear();
        EditOpNFDes->clear();
        EditOPNFSta->clear();
        MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmAdvertencia);
        DBEditCliCod->setFocus();
        return;
    }
    // Setting an edit's text from code does not emit editingFinished, so a choice from the list
    // has to call OperacaoEscolhida directly.
    if (m_lookupOperacao && m_lookupOperacao->Pesquisar(bbOpNF)) OperacaoEscolhida();
}

// Applies the operation's tax group to Dados, refreshes the amounts and decides whether the
// payment tab is shown. Both typing a code and picking one end up here. Without a customer, or
// when the group cannot be applied, the operation is cleared again.
void TFormCTe::OperacaoEscolhida()
{
    if (m_mostrando || m_estado == Estado::Consulta) return;
    const int operacao = DBEditOpnfCod->text().toInt();
    // Leaving the field without changing the code must not apply the group again. The CFOP is part
    // of the test because another handler's lerControles may already have copied the new code into
    // Dados before any group was applied; with no CFOP the work still runs.
    if (operacao <= 0 || (operacao == Dados.cteopnfcod && Dados.ctecfopcod > 0)) return;
    // Puts the new operation and the current customer into Dados, where AplicarGrupoTributacao
    // takes its input.
    lerControles();
    auto limpar = [this] {
        Dados.cteopnfcod = 0;
        DBEditOpnfCod->clear();
        EditOpNFDes->clear();
        EditOPNFSta->clear();
    };
    if (Dados.ctedestparcod <= 0) {
        limpar();
        MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmAdvertencia);
        DBEditCliCod->setFocus();
        return;
    }
    try {
        TRegistroCTe::AplicarGrupoTributacao(Dados);
    } catch (const Excecao &e) {
        limpar();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    const bool contas = TRegistroCTe::OperacaoGeraContas(operacao);
    PageControl->setTabVisible(1, contas);
    TSCondicoes->setEnabled(contas);
    mostrarValores();
}

// An operation and a customer are required first, because the picker receives the operation's
// status and the customer's code.
void TFormCTe::bbIncluirNotasClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    // Besides feeding the checks below, this saves a typed service value from being overwritten
    // when IncluirNotas refreshes the amounts.
    lerControles();
    if (Dados.cteopnfcod <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Operação"), tmAdvertencia);
        DBEditOpnfCod->setFocus();
        return;
    }
    if (Dados.ctedestparcod <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmAdvertencia);
        DBEditCliCod->setFocus();
        return;
    }
    // Codes of the invoices already in the record, handed to the picker with the record's own
    // code.
    QList<int> ja;
    for (const TNotaCTe &n : Dados.notas) ja << n.nfcod;
    TFormCTeIncluirNF picker(EditOPNFSta->text().trimmed(), ja, Dados.ctedestparcod, Dados.ctecod, this);
    picker.exec();
    if (picker.Confirmado) IncluirNotas(picker.Selecionadas());
}

// Takes the chosen invoices into Dados and refreshes whatever depends on them. The amounts are
// shown again along with the grid, since the invoices can affect them.
void TFormCTe::IncluirNotas(const QList<TNotaCTe> &notas)
{
    TRegistroCTe::AdicionarNotas(Dados, notas);
    mostrarValores();
    mostrarNotas();
    // The first invoice locks the operation, customer, insurer and observation.
    AplicarEstado();
}

// Removes by invoice code after using the row to find it; the same refresh follows as when adding.
void TFormCTe::RemoverNota(int linha)
{
    if (m_estado == Estado::Consulta || linha < 0 || linha >= Dados.notas.size()) return;
    if (!exigirDireito(TDireito::Gravar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover a nota: %1?").arg(Dados.notas[linha].nfnum), tmConfirmacao) != mrYes) return;
    lerControles();
    TRegistroCTe::RemoverNota(Dados, Dados.notas[linha].nfcod);
    mostrarValores();
    mostrarNotas();
    // Once the last invoice is gone, the operation, customer, insurer and observation can be
    // changed again.
    AplicarEstado();
}

// Recalculates the ICMS when the user leaves the service value. The amount is read into Dados
// first, and the refresh then shows it rounded to two decimals beside the new tax values.
void TFormCTe::DBEdit5Exit()
{
    if (m_mostrando || m_estado == Estado::Consulta) return;
    lerControles();
    TRegistroCTe::CalcularICMS(Dados);
    mostrarValores();
}

// Picks a payment plan and replaces hand typing with proposed instalments. A charge type must be
// given before the list opens.
void TFormCTe::bbPlpgClick()
{
    if (m_estado == Estado::Consulta) return;
    lerControles();
    if (Dados.ctetccod <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Cobrança"), tmAdvertencia);
        DBEditCob->setFocus();
        return;
    }
    // Returning false from the search ends the click with the instalments untouched.
    if (m_lookupPlano && !m_lookupPlano->Pesquisar(bbPlpg)) return;
    // The second read is needed because the search has just changed the plan's edit; the first one
    // took the code from before the choice.
    lerControles();
    if (Dados.cteplpgcod <= 0) return;
    try {
        TRegistroCTe::ProporParcelas(Dados);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Runs after a failure too, so the grid always reflects the list that ProporParcelas left in
    // Dados.
    mostrarParcelas();
}

// Adds the instalment in the manual panel to Dados, or replaces the one with the same number. The
// checks come first, so a refused instalment leaves the list and the panel as they were.
void TFormCTe::GravarParcela()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    if (m_estado == Estado::Consulta) return;
    lerControles();
    // The values are matched to the members of TParcelaCTe by position: number, charge type,
    // description, amount, due date. The amount is rounded before it is checked, so one that
    // rounds to zero is refused.
    TParcelaCTe p{EditCTePlpgCod->text().toInt(), EditTCCod->text().toInt(), EditTCDes->text(),
                  TextoParaValor(EditCTePlpgV->text()).arredondado(2), EditCTePlpgDVenc->date()};
    try {
        // The simple checks throw so that they share the catch below with ValidarParcela: one
        // message, then return.
        if (p.parcela <= 0) throw Excecao(QStringLiteral("Informe a Parcela"));
        if (p.tipoCobranca <= 0) throw Excecao(QStringLiteral("Informe o Tipo de Cobrança"));
        if (p.valor <= Decimal(0)) throw Excecao(QStringLiteral("O valor da parcela deve ser maior que zero."));
        TRegistroCTe::ValidarParcela(Dados, p);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    bool trocada = false;
    // The number identifies an instalment. With 1, 2 and 3 in the list, saving number 2 overwrites
    // the second entry, while saving number 4 finds no match and is appended.
    for (TParcelaCTe &q : Dados.parcelas)
        if (q.parcela == p.parcela) {
            q = p;
            trocada = true;
        }
    if (!trocada) Dados.parcelas << p;
    // Keeps the list in number order whatever order was typed: adding 1 to a list of 2 and 3 gives
    // 1, 2, 3.
    std::sort(Dados.parcelas.begin(), Dados.parcelas.end(), [](const TParcelaCTe &a, const TParcelaCTe &b) { return a.parcela < b.parcela; });
    mostrarParcelas();
    // The charge type and due date stay in the panel as a starting point for the next instalment.
    for (QLineEdit *e : {EditCTePlpgCod, EditCTePlpgV}) e->clear();
}
