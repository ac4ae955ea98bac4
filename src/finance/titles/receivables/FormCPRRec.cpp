/*
 * Runs the receivables entry window: it builds the controls, enters new titles with their
 * instalments and cost-centre apportionment, and shows stored ones. DefinirEdicao switches between
 * reading and editing and sets what each control allows. Instalments live in m_parcelas, and
 * DBGridCP is just a drawing of it made by MostrarParcelas, while the apportionment lives in the
 * cells of DBGrid1. Gravar gathers both through TituloDigitado, validates, stores and then reloads
 * with Carregar. Changing or settling a stored title is handed to other windows, opened with that
 * title's data as their filter.
 */
#include "finance/titles/receivables/FormCPRRec.h"

#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "finance/titles/CadastroTitulos.h"
#include "finance/titles/JanelaTitulos.h"
#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/model/CalculoParcelas.h"
#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/payables/FrameFormCPRPagResumo.h"
#include "finance/titles/payables/ImpressaoContaPagar.h"
#include "finance/titles/receivables/FormCRecebBusca.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// A cell that was never given an item reads as an empty text, so callers can convert the result
// without testing for null.
QString CelulaCprRec(const QTableWidget *t, int l, int c)
{
    const QTableWidgetItem *i = t->item(l, c);
    return i ? i->text().trimmed() : QString();
}

// Puts a new item in place of the old one, which the table deletes, so pointers to the previous
// item must not be kept. Setting an item raises itemChanged; code that fills DBGrid1 blocks its
// signals for that reason.
void DefinirCelulaCprRec(QTableWidget *t, int l, int c, const QString &texto, bool editavel = false)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    t->setItem(l, c, item);
}

// Code 0 stands for none and is shown as an empty edit or cell, which toInt reads back as 0.
QString CodigoCprRec(int c) { return c > 0 ? QString::number(c) : QString(); }

// The receivable side's credit accounts shown in the title windows, with their group.
const QString kTextoContaCprRec = QStringLiteral("cast(conta_descricao || ' (' || coalesce(gc_descricao, '') || ')' || ' - ' ||"
                                                 " case when conta_tipo in ('R','E') then 'Credito' else 'Debito' end as varchar(254))");
// Starts with "and" because it is appended to a where clause. It is used in the description query
// as well as in the list, so an account outside these conditions is not described when its code is
// typed.
const QString kFiltroContaCprRec = QStringLiteral(" and conta_showtela_cpr = 'S' and (conta_status <> 'I') and conta_tipo in ('R','E')");

// A space typed in the cost-centre column of the apportionment opens its list.
class TEspacoRateioCprRec : public QObject {
public:
    // The filter object is a child of the grid and is deleted with it, which is why the
    // constructor of the window keeps no pointer to it.
    TEspacoRateioCprRec(QTableWidget *grade, std::function<void(int)> pesquisar) : QObject(grade), m_grade(grade), m_pesquisar(std::move(pesquisar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The edit triggers tell whether the window is being edited: DefinirEdicao sets
        // NoEditTriggers for reading, and then the space goes on to the table. Returning true
        // keeps the space from opening the cell editor as typed text.
        if (objeto == m_grade && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
            m_grade->currentRow() >= 0 && m_grade->currentColumn() == TFormCPRRec::RatCC &&
            m_grade->editTriggers() != QAbstractItemView::NoEditTriggers) {
            m_pesquisar(m_grade->currentRow());
            return true;
        }
        return false;
    }

private:
    QTableWidget *m_grade;
    std::function<void(int)> m_pesquisar;
};


} // namespace

// Builds the window in an order that matters: controls first, then the lookups, rights and signals
// that point at them, and DefinirEdicao last, since it touches nearly all of them.
TFormCPRRec::TFormCPRRec(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCPRRec"));
    setWindowTitle(QStringLiteral("Contas a Receber"));
    setAttribute(Qt::WA_DeleteOnClose);
    const TBarraCadastroTitulos barra = MontarCadastroTitulos(this, QStringLiteral("CONTAS A RECEBER [V22.05.06.01]"));
    tbNovo = barra.tbNovo;
    tbAlterar = barra.tbAlterar;
    tbGravar = barra.tbGravar;
    tbExcluir = barra.tbExcluir;
    tbBaixar = barra.tbBaixar;
    ToolButton3 = barra.ToolButton3;
    tbImprimir = barra.tbImprimir;
    tbSair = barra.tbSair;
    PanelCodigo = barra.PanelCodigo;
    PageControl1 = barra.PageControl1;
    auto *cadastro = new QWidget;
    auto *c = new QVBoxLayout(cadastro);
    auto *grade = new QGridLayout;
    int linha = 0;
    // a code edit, its list button and its description edits on one row
    const auto codigo = [&](const QString &rotulo, QLineEdit *&edit, const char *nomeEdit, QToolButton *&lista, const char *nomeBotao,
                            QList<QLineEdit **> descricoes, QStringList nomes) {
        edit = EditJanelaTitulos(QString::fromLatin1(nomeEdit), cadastro);
        lista = BotaoListaCadastroTitulos(QString::fromLatin1(nomeBotao), cadastro);
        grade->addWidget(new QLabel(rotulo, cadastro), linha, 0);
        grade->addWidget(edit, linha, 1);
        grade->addWidget(lista, linha, 2);
        int coluna = 3;
        for (int i = 0; i < descricoes.size(); ++i) {
            *descricoes[i] = EditJanelaTitulos(nomes[i], cadastro, true);
            // One description spans three grid columns, 3 to 5. With two, the first takes columns
            // 3 and 4 and the second column 5, so the rows end at the same edge.
            grade->addWidget(*descricoes[i], linha, coluna, 1, descricoes.size() == 1 ? 3 : (i == 0 ? 2 : 1));
            coluna += i == 0 && descricoes.size() > 1 ? 2 : 1;
        }
        ++linha;
    };
    EditCodigo = EditJanelaTitulos(QStringLiteral("EditCodigo"), cadastro);
    grade->addWidget(new QLabel(QStringLiteral("Código"), cadastro), linha, 0);
    grade->addWidget(EditCodigo, linha++, 1);
    codigo(QStringLiteral("Empresa"), DBEditEmpCod, "DBEditEmpCod", bbEmp, "bbEmp", {&EditEmpDes}, {QStringLiteral("EditEmpDes")});
    codigo(QStringLiteral("Parceiro"), DBEditParCod, "DBEditParCod", bbPar, "bbPar", {&EditParDes, &EditParFan},
           {QStringLiteral("EditParDes"), QStringLiteral("EditParFan")});
    codigo(QStringLiteral("Conta"), DBEditContaCod, "DBEditContaCod", bbConta, "bbConta", {&EditContaDes}, {QStringLiteral("EditContaDes")});
    codigo(QStringLiteral("Centro de Custo"), DBEditCCCod, "DBEditCCCod", bbCC, "bbCC", {&EditCCDes}, {QStringLiteral("EditCCDes")});
    codigo(QStringLiteral("Carteira"), DBEditCartCod, "DBEditCartCod", bbCart, "bbCart", {&EditCartDes}, {QStringLiteral("EditCartDes")});
    // the portfolio takes the first one and is not shown
    for (int col = 0; col < grade->columnCount(); ++col)
        if (QLayoutItem *item = grade->itemAtPosition(linha - 1, col); item && item->widget()) item->widget()->setVisible(false);

    // Holds the launch date and time as text in the form dd/MM/yyyy hh:mm:ss. Other methods parse
    // it back with the same pattern, so a change of format has to be made in all of them.
    DBEdit7 = EditJanelaTitulos(QStringLiteral("DBEdit7"), cadastro, true);
    DBEdit6 = DataCadastroTitulos(QStringLiteral("DBEdit6"), cadastro);
    DBEdit8 = EditJanelaTitulos(QStringLiteral("DBEdit8"), cadastro);
    EditQtdePar = EditJanelaTitulos(QStringLiteral("EditQtdePar"), cadastro);
    DBEdit10 = EditJanelaTitulos(QStringLiteral("DBEdit10"), cadastro, true);
    DBEdit4 = EditJanelaTitulos(QStringLiteral("DBEdit4"), cadastro);
    DBEdit9 = EditJanelaTitulos(QStringLiteral("DBEdit9"), cadastro);
    DBEdit9->setMaxLength(10);
    DBEdit5 = EditJanelaTitulos(QStringLiteral("DBEdit5"), cadastro);
    DBEdit5->setToolTip(QStringLiteral("Aceita Texto"));
    DBEdit11 = EditJanelaTitulos(QStringLiteral("DBEdit11"), cadastro);
    DBEdit11->setMaxLength(250);
    // Lays two labelled fields on one row: the first field on columns 1 and 2, the second label on
    // column 3 and its field on columns 4 and 5.
    const auto par = [&](const QString &r1, QWidget *w1, const QString &r2, QWidget *w2) {
        grade->addWidget(new QLabel(r1, cadastro), linha, 0);
        grade->addWidget(w1, linha, 1, 1, 2);
        grade->addWidget(new QLabel(r2, cadastro), linha, 3);
        grade->addWidget(w2, linha++, 4, 1, 2);
    };
    par(QStringLiteral("Dt.Lanc"), DBEdit7, QStringLiteral("Dt.Emissão"), DBEdit6);
    par(QStringLiteral("Valor"), DBEdit8, QStringLiteral("Qtde Parcelas"), EditQtdePar);
    par(QStringLiteral("N.Fiscal"), DBEdit4, QStringLiteral("Série"), DBEdit9);
    par(QStringLiteral("Nota Fiscal (Complementar)"), DBEdit5, QStringLiteral("Tipo"), DBEdit10);
    grade->addWidget(new QLabel(QStringLiteral("Observação"), cadastro), linha, 0);
    grade->addWidget(DBEdit11, linha++, 1, 1, 5);
    c->addLayout(grade);
    PanelRCA = new QWidget(cadastro);
    PanelRCA->setObjectName(QStringLiteral("PanelRCA"));
    auto *rca = new QHBoxLayout(PanelRCA);
    rca->setContentsMargins(0, 0, 0, 0);
    DBEditCPRRcaCod = EditJanelaTitulos(QStringLiteral("DBEditCPRRcaCod"), PanelRCA);
    bbCPRRCA = BotaoListaCadastroTitulos(QStringLiteral("bbCPRRCA"), PanelRCA);
    EditCPRRCADes = EditJanelaTitulos(QStringLiteral("EditCPRRCADes"), PanelRCA, true);
    rca->addWidget(new QLabel(QStringLiteral("R.C.A."), PanelRCA));
    rca->addWidget(DBEditCPRRcaCod);
    rca->addWidget(bbCPRRCA);
    rca->addWidget(EditCPRRCADes, 1);
    c->addWidget(PanelRCA);

    PageControl2 = new QTabWidget(cadastro);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto *parcelas = new QWidget;
    auto *lp = new QVBoxLayout(parcelas);
    Panel1 = new QWidget(parcelas);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    EditParcela = EditJanelaTitulos(QStringLiteral("EditParcela"), Panel1);
    EditParcela->setMaxLength(2);
    Edit2 = EditJanelaTitulos(QStringLiteral("Edit2"), Panel1);
    EditTCCod = EditJanelaTitulos(QStringLiteral("EditTCCod"), Panel1);
    EditTCCod->setMaxLength(3);
    bbTC = BotaoListaCadastroTitulos(QStringLiteral("bbTC"), Panel1);
    EditTCDes = EditJanelaTitulos(QStringLiteral("EditTCDes"), Panel1, true);
    MEditVenc = DataCadastroTitulos(QStringLiteral("MEditVenc"), Panel1);
    MkEditComp = DataCadastroTitulos(QStringLiteral("MkEditComp"), Panel1);
    bbIncluirParcela = BotaoIncluirCadastroTitulos(QStringLiteral("bbIncluirParcela"), Panel1);
    RotulosCadastroTitulos(painel, Panel1,
                           {{"Parcela", EditParcela}, {"Valor", Edit2}, {"Tipo de Cobrança", EditTCCod}, {"", bbTC}, {"", EditTCDes},
                            {"Dt.Vencimento", MEditVenc}, {"Dt.Competência", MkEditComp}, {"", bbIncluirParcela}});
    lp->addWidget(Panel1);
    DBGridCP = GradeParcelasCadastroTitulos(parcelas);
    lp->addWidget(DBGridCP, 1);
    PageControl2->addTab(parcelas, QStringLiteral("Parcelas"));

    auto *rateio = new QWidget;
    auto *lr = new QVBoxLayout(rateio);
    DBGrid1 = GradeCadastroTitulos(QStringLiteral("DBGrid1"),
                                   {QStringLiteral("C.Custo"), QStringLiteral("Descrição"), QStringLiteral("Percentual"), QStringLiteral("Valor")}, rateio,
                                   false);
    lr->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    bbNovoRateio = new QPushButton(QStringLiteral("+ Rateio"), rateio);
    bbNovoRateio->setObjectName(QStringLiteral("bbNovoRateio"));
    TotaisRateioCadastroTitulos(rateio, LblRateio, LblValor);
    rodape->addWidget(bbNovoRateio);
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Total:"), rateio));
    rodape->addWidget(LblRateio);
    rodape->addWidget(LblValor);
    lr->addLayout(rodape);
    PageControl2->addTab(rateio, QStringLiteral("Rateio"));
    c->addWidget(PageControl2, 1);
    AdicionarPaginaRolavel(PageControl1, cadastro, QStringLiteral("Cadastro"));
    // Created without a parent; adding it as a tab below makes the tab widget its owner.
    FrameFormCPRRecResumo1 = new TFrameFormCPRPagResumo(nullptr, true);
    FrameFormCPRRecResumo1->setObjectName(QStringLiteral("FrameFormCPRRecResumo1"));
    // the receivables' summary takes charge types of up to three characters
    if (auto *cobranca = FrameFormCPRRecResumo1->findChild<QLineEdit *>(QStringLiteral("EditResCobCod"))) cobranca->setMaxLength(3);
    PageControl1->addTab(FrameFormCPRRecResumo1, QStringLiteral("Resumo de Títulos"));

    // the keys each edit takes: values with one decimal comma, counts and numbers digits only
    const auto aceitar = [](QLineEdit *e, const char *padrao) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(padrao)), e));
    };
    // No thousands point is taken: 1234,56 can be typed and 1.234,56 cannot.
    aceitar(DBEdit8, "[0-9]*(,[0-9]{0,2})?");
    aceitar(Edit2, "[0-9]*(,[0-9]{0,2})?");
    aceitar(EditQtdePar, "[0-9]*");
    aceitar(DBEdit4, "[0-9]*");
    aceitar(EditParcela, "[0-9,]*");
    // code lookups: a changed code is described on leaving, an unknown one (the button, a space) lists
    VincularLookupCodigo(DBEditEmpCod, bbEmp, QStringLiteral("select pardes from emp join par on empparcod = :0 and empparcod = parcod"),
                         QStringLiteral("select empparcod as \"Código\", pardes as \"Razão\", parcnpjcpf as \"CNPJ\" from emp join par"
                                        " on empparcod = parcod and pardes like :0 order by pardes"),
                         {EditEmpDes});
    VincularLookupCodigo(DBEditParCod, bbPar, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\" from par"
                                        " where pardes like :0 order by pardes"),
                         {EditParDes, EditParFan});
    VincularLookupCodigo(DBEditContaCod, bbConta,
                         QStringLiteral("select ") + kTextoContaCprRec + QStringLiteral(" from conta left join grupo_conta on conta_gc_id = gc_id where conta_id = :0") +
                             kFiltroContaCprRec,
                         QStringLiteral("select conta_id as \"Código\", ") + kTextoContaCprRec +
                             QStringLiteral(" as \"Descrição\", conta_codigo as \"Conta\", gc_descricao as \"Grupo\", gc_codigo as \"Cód.Grupo\""
                                            " from conta left join grupo_conta on conta_gc_id = gc_id where conta_descricao like :0") +
                             kFiltroContaCprRec + QStringLiteral(" order by conta_descricao"),
                         {EditContaDes});
    const TLookupFinanceiro cc = LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
    // The same cost-centre lookup, with the same maximum level, serves the cells of the
    // apportionment, so both places offer the same centres.
    VincularLookupCodigo(DBEditCCCod, bbCC, cc.sqlDescricao, cc.sqlLista, {EditCCDes});
    const TLookupFinanceiro carteira = LookupFinanCarteira();
    VincularLookupCodigo(DBEditCartCod, bbCart, carteira.sqlDescricao, carteira.sqlLista, {EditCartDes});
    VincularLookupCodigo(DBEditCPRRcaCod, bbCPRRCA, QStringLiteral("select pardes as Descricao from rca join par on rcaparcod = :0 and rcaparcod = parcod"),
                         QStringLiteral("select rcaparcod as \"Código\", pardes as \"Descrição\" from rca join par on pardes like :0 and rcaparcod = parcod"
                                        " order by pardes"),
                         {EditCPRRCADes});
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCod, bbTC, cobranca.sqlDescricao, cobranca.sqlLista, {EditTCDes});

    // Rights tied to the buttons. The methods ask again with exigirDireito because some are
    // reached without a button, such as IncluirParcela by Enter in the competence date.
    protegerAcao(tbBaixar, TDireito::Alterar);
    protegerAcao(bbIncluirParcela, TDireito::Gravar);
    protegerAcao(bbNovoRateio, TDireito::Gravar);
    declararSemGravacao(tbImprimir);
    connect(tbNovo, &QPushButton::clicked, this, &TFormCPRRec::Novo);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormCPRRec::Excluir);
    connect(tbBaixar, &QPushButton::clicked, this, &TFormCPRRec::Baixar);
    connect(ToolButton3, &QPushButton::clicked, this, &TFormCPRRec::Buscar);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormCPRRec::Imprimir);
    connect(bbIncluirParcela, &QPushButton::clicked, this, [this] { IncluirParcela(); });
    // Enter in the competence date adds the instalment of the panel
    AoTeclarEnterTitulo(MkEditComp, [this] { IncluirParcela(); });
    connect(EditParcela, &QLineEdit::editingFinished, this, &TFormCPRRec::SairParcela);
    // An empty value becomes 0,00 on leaving, which IncluirParcela then refuses as not greater
    // than zero.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] {
        if (Edit2->text().trimmed().isEmpty()) Edit2->setText(QStringLiteral("0,00"));
    });
    connect(EditQtdePar, &QLineEdit::returnPressed, this, &TFormCPRRec::GerarParcelas);
    // The state is passed as a function and not as a value, so it is read when the quantity
    // changes and not once while the window is being built.
    VigiarQtdeParcelasTitulos(EditQtdePar, DBEdit8, [this] { return m_inserindo; });
    connect(DBEdit8, &QLineEdit::editingFinished, this, [this] {
        // The rule is checked while the value can be typed. With the edit read-only, as for a
        // stored title being read, a zero passes without a message.
        if (!EmEdicao() || DBEdit8->isReadOnly() || TextoParaValor(DBEdit8->text()) > Decimal(0)) return;
        DBEdit8->setText(QStringLiteral("0"));
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
        DBEdit8->setFocus();
    });
    connect(EditCodigo, &QLineEdit::editingFinished, this, [this] {
        // Outside editing this edit works as a quick search by code. During editing it is
        // read-only and does nothing.
        if (!EmEdicao() && EditCodigo->text().toInt() > 0) Carregar(EditCodigo->text().toInt());
    });
    connect(DBGridCP, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (!EmEdicao() || l < 0 || l >= m_parcelas.size()) return;
        // Forgets the last number handled, so SairParcela asks about this instalment even if it
        // was the one just answered. The grid row can index m_parcelas because MostrarParcelas
        // draws one row for each entry in the same order.
        m_parcelaAoEntrar.clear();
        EditParcela->setText(QString::number(m_parcelas[l].numero));
        SairParcela();
    });
    connect(bbNovoRateio, &QPushButton::clicked, this, [this] {
        if (!exigirDireito(DireitoEdicao()) || !EmEdicao()) return;
        const int ultima = DBGrid1->rowCount() - 1;
        // A new row is refused while the last one has no cost centre, so at most one unfinished
        // row is added by this button.
        if (ultima >= 0 && CelulaCprRec(DBGrid1, ultima, RatCC).toInt() <= 0) {
            MostrarMensagem(QStringLiteral("Informe o Centro de Custo"), tmAdvertencia);
            return;
        }
        // Without the block, filling the empty cells would raise itemChanged and run the
        // description and totals on a row still being built.
        const QSignalBlocker bloqueio(DBGrid1);
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        DefinirCelulaCprRec(DBGrid1, l, RatCC, QString(), true);
        DefinirCelulaCprRec(DBGrid1, l, RatDes, QString());
        DefinirCelulaCprRec(DBGrid1, l, RatPerc, QString(), true);
        DefinirCelulaCprRec(DBGrid1, l, RatValor, QString(), true);
        DBGrid1->setCurrentCell(l, RatCC);
        // Marks the row as pending, which makes Esc ask about the apportionment before the title.
        // AtualizarTotaisRateio drops the mark once the last row has a centre.
        m_rateioEditando = true;
    });
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == RatCC) DescreverCentroRateio(item->row());
        // a value typed in the row gives its share of the title
        if (item->column() == RatValor) {
            // The percentage is what counts, so a typed value is turned into one and the totals
            // then work the value out again. In a title of 1000,00, typing 250 gives 25 percent,
            // and the row shows 250,00.
            const QSignalBlocker bloqueio(DBGrid1);
            const QString texto = item->text().trimmed();
            DefinirCelulaCprRec(DBGrid1, item->row(), RatPerc,
                                texto.isEmpty() ? QString() : TextoPercentual(PercentualDoTotal(TextoParaValor(texto), TextoParaValor(DBEdit8->text()))), true);
        }
        AtualizarTotaisRateio();
    });
    PerguntarEscRateioTitulo(DBGrid1);
    new TEspacoRateioCprRec(DBGrid1, [this](int l) {
        QLineEdit codigo, descricao;
        const TLookupFinanceiro lookup = LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
        if (!PesquisarCodigoSemFonte({&codigo}, {&descricao}, lookup.sqlLista, false) || codigo.text().trimmed().isEmpty()) return;
        {
            // The code and its name come together from the list, so the signals are blocked to
            // avoid describing the code a second time. The totals are then updated by hand, since
            // the blocked signal would have done it.
            const QSignalBlocker bloqueio(DBGrid1);
            DefinirCelulaCprRec(DBGrid1, l, RatCC, codigo.text().trimmed(), true);
            DefinirCelulaCprRec(DBGrid1, l, RatDes, descricao.text());
        }
        AtualizarTotaisRateio();
    });
    VigiarDataEmissaoTitulo(DBEdit6, {DBEdit4, DBEdit9, DBEdit5}, [this] { return m_inserindo; },
                            [this] { return QDateTime::fromString(DBEdit7->text(), QStringLiteral("dd/MM/yyyy hh:mm:ss")).date(); });
    // Opens the window in reading state, with saving disabled until Novo.
    DefinirEdicao(false, false);
    LigarBotaoAjuda(this);
    resize(1100, 680);
}

// An empty or non-numeric edit gives 0, which stands for no partner.
int TFormCPRRec::Parceiro() const { return DBEditParCod->text().trimmed().toInt(); }

void TFormCPRRec::DefinirInsercao(bool inserindo) { DefinirEdicao(inserindo, inserindo); }

void TFormCPRRec::DefinirEdicao(bool editando, bool inserindo)
{
    // Inserting and editing exclude each other: (true, true) means inserting, (true, false)
    // editing and (false, false) reading. The method also depends on m_titulo and m_notaOrigem, so
    // callers set those two first, as Novo and Carregar do.
    m_editando = editando && !inserindo;
    m_inserindo = inserindo;
    const bool edicao = editando || inserindo;
    // a title from an invoice keeps its header unless it is being inserted
    const bool cabecalho = inserindo || (edicao && m_notaOrigem <= 0);
    for (QLineEdit *e : {DBEditEmpCod, DBEditParCod, DBEdit8, DBEdit4}) e->setReadOnly(!cabecalho);
    for (QToolButton *b : {bbEmp, bbPar}) b->setEnabled(cabecalho);
    for (QLineEdit *e : {DBEdit9, DBEdit5, DBEdit11, DBEditContaCod, DBEditCCCod, DBEditCartCod, EditQtdePar}) e->setReadOnly(!edicao);
    for (QToolButton *b : {bbConta, bbCC, bbCart, bbTC}) b->setEnabled(edicao);
    // The representative can be given while inserting and not afterwards, unlike the other codes.
    DBEditCPRRcaCod->setReadOnly(!inserindo);
    bbCPRRCA->setEnabled(inserindo);
    DBEdit6->setEnabled(edicao);
    // the instalment panel: writable with the window colour while editing, greyed otherwise
    for (QLineEdit *e : {EditParcela, Edit2, EditTCCod}) {
        e->setReadOnly(!edicao);
        e->setStyleSheet(edicao ? QString() : QStringLiteral("background: palette(button)"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{MEditVenc, MkEditComp, bbIncluirParcela}) w->setEnabled(edicao);
    bbNovoRateio->setEnabled(edicao);
    // Besides locking the cells, this setting is what TEspacoRateioCprRec reads to decide whether
    // a space opens the list.
    DBGrid1->setEditTriggers(edicao ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    tbNovo->setEnabled(!edicao);
    // Changing and deleting need a loaded title; on a blank window m_titulo is 0 and both stay
    // disabled.
    tbAlterar->setEnabled(!edicao && m_titulo > 0);
    tbExcluir->setEnabled(!edicao && m_titulo > 0);
    tbGravar->setEnabled(edicao);
    tbImprimir->setEnabled(!edicao);
    EditCodigo->setReadOnly(edicao);
    if (!edicao) m_rateioEditando = false;
}

void TFormCPRRec::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // A second call during editing does nothing, so the data already typed is not wiped.
    if (EmEdicao()) return;
    // With no title loaded, cancelling the insertion blanks the window and does not reload the
    // title shown before.
    m_titulo = 0;
    m_empresa = EmpresaAtual;
    m_notaOrigem = 0;
    for (QLineEdit *e : {EditCodigo, DBEditParCod, EditParDes, EditParFan, DBEdit8, DBEdit4, DBEdit9, DBEdit5, DBEdit11, DBEditContaCod,
                         EditContaDes, DBEditCCCod, EditCCDes, DBEditCPRRcaCod, EditCPRRCADes, EditQtdePar})
        e->clear();
    // The launch time and the proposed issue date come from the server's clock, so two
    // workstations with different clocks record comparable times.
    const QDateTime agora = DataHoraServidor();
    DBEdit7->setText(agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    DBEdit6->setDate(agora.date());
    DBEdit10->setText(QStringLiteral("CRO"));
    DBEdit10->setToolTip(DicaTipoTitulo(QStringLiteral("CRO")));
    DBEditEmpCod->setText(QString::number(EmpresaAtual));
    EditEmpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), EmpresaAtual)));
    // The portfolio cannot be typed, as its row is hidden, so the default one has to be filled in
    // here for it to reach the saved title.
    const int carteira = CarteiraPadraoTitulo(TConexaoServico());
    DBEditCartCod->setText(CodigoCprRec(carteira));
    EditCartDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select cartdes from carteiras where cartcod = :0"), carteira)));
    m_parcelas.clear();
    MostrarParcelas();
    DBGrid1->setRowCount(0);
    AtualizarTotaisRateio();
    LimparPainel();
    PanelCodigo->setText(QStringLiteral(" Código => "));
    // Comes after the fields and keys were reset, because the locks are computed from them.
    DefinirEdicao(true, true);
    // the company proposed is selected: a code typed replaces it
    DBEditEmpCod->setFocus();
    DBEditEmpCod->selectAll();
}

void TFormCPRRec::LimparPainel()
{
    for (QLineEdit *e : {EditParcela, Edit2, EditTCCod, EditTCDes}) e->clear();
    const QDate hoje = HojeCadastroTitulos();
    MEditVenc->setDate(hoje);
    MkEditComp->setDate(hoje);
    // Typing the number of the last handled instalment again has to ask again once the panel was
    // emptied.
    m_parcelaAoEntrar.clear();
}

void TFormCPRRec::MostrarParcelas()
{
    const QSignalBlocker bloqueio(DBGridCP);
    // The grid is rebuilt from nothing on each call, so m_parcelas has to be changed first and
    // this called afterwards.
    DBGridCP->setRowCount(0);
    for (const auto &p : m_parcelas) {
        const int l = DBGridCP->rowCount();
        DBGridCP->insertRow(l);
        // An instalment without a status shows A when the title comes from an invoice and E
        // otherwise. This is display only: the entry in m_parcelas keeps its empty status.
        DefinirCelulaCprRec(DBGridCP, l, ColStatus, p.status.isEmpty() ? (m_notaOrigem > 0 ? QStringLiteral("A") : QStringLiteral("E")) : p.status);
        DefinirCelulaCprRec(DBGridCP, l, ColParc, QString::number(p.numero));
        DefinirCelulaCprRec(DBGridCP, l, ColValor, p.valor.paraTextoBR(2));
        DefinirCelulaCprRec(DBGridCP, l, ColCobCod, CodigoCprRec(p.cobranca));
        DefinirCelulaCprRec(DBGridCP, l, ColCobDes, ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca)));
        DefinirCelulaCprRec(DBGridCP, l, ColVenc, DataTextoCadastroTitulos(p.vencimento));
        // Without a competence date the issue date is shown, so DBEdit6 must already hold this
        // title's date when the grid is drawn.
        DefinirCelulaCprRec(DBGridCP, l, ColComp, DataTextoCadastroTitulos(p.competencia.isValid() ? p.competencia : DBEdit6->date()));
    }
}

// Adds the panel's instalment or replaces the one with the same number. Returns true when the list
// has changed; each refusal or declined question returns false and leaves both list and panel as
// they were.
bool TFormCPRRec::IncluirParcela()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (!EmEdicao()) return false;
    // Gives the warning, moves the focus to the field to correct and supplies the false that the
    // caller returns.
    const auto recusar = [](const QString &texto, QWidget *foco) {
        MostrarMensagem(texto, tmAdvertencia);
        foco->setFocus();
        return false;
    };
    if (EditParcela->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe o número da parcela."), EditParcela);
    if (TextoParaValor(Edit2->text()) <= Decimal(0)) return recusar(QStringLiteral("O valor da parcela deve ser maior que zero."), Edit2);
    if (EditTCCod->text().trimmed().toInt() <= 0) return recusar(QStringLiteral("Informe o tipo de cobrança da parcela."), EditTCCod);
    TParcelaTitulo p;
    p.numero = EditParcela->text().trimmed().toInt();
    p.valor = TextoParaValor(Edit2->text());
    p.cobranca = EditTCCod->text().trimmed().toInt();
    p.vencimento = MEditVenc->date();
    p.competencia = MkEditComp->date();
    // a customer's maximum term from the launch date
    const QDateTime lancamento = QDateTime::fromString(DBEdit7->text(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // The term question comes back empty when there is nothing to ask. Otherwise the user may
    // accept the longer term, or decline and return to the due date. An unreadable launch date
    // falls back to today.
    const QString termo = PerguntaPrazoVencimento(lancamento.isValid() ? lancamento.date() : HojeCadastroTitulos(), p.vencimento,
                                                  PrazoMaximoCliente(TConexaoServico(), Parceiro()));
    if (!termo.isEmpty() && !SimCadastroTitulos(termo)) {
        MEditVenc->setFocus();
        return false;
    }
    // A due date in the past is allowed after confirmation, so old debts can still be entered.
    if (p.vencimento < QDate::currentDate() &&
        !SimCadastroTitulos(QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?"))) {
        MkEditComp->setFocus();
        return false;
    }
    bool existia = false;
    for (auto &atual : m_parcelas)
        if (atual.numero == p.numero) {
            // The stored status moves to the new data before the entry is overwritten, because the
            // panel has no field for it. Replacing instalment 2 changes its value, dates and
            // charge type but not its status.
            p.status = atual.status;
            atual = p;
            existia = true;
        }
    if (!existia) m_parcelas << p;
    // While inserting, the numbers are still free, so the list is renumbered and the quantity
    // follows it. Otherwise the numbers are kept and just put in order: adding 2 to a list with 1
    // and 3 gives 1, 2, 3.
    if (m_inserindo) {
        RenumerarParcelasTitulo(m_parcelas);
        EditQtdePar->setText(QString::number(m_parcelas.size()));
    } else {
        std::stable_sort(m_parcelas.begin(), m_parcelas.end(), [](const auto &a, const auto &b) { return a.numero < b.numero; });
    }
    MostrarParcelas();
    LimparPainel();
    // Ready for the next instalment, so several can be entered from the keyboard one after
    // another.
    EditParcela->setFocus();
    return true;
}

void TFormCPRRec::SairParcela()
{
    const QString texto = EditParcela->text().trimmed();
    if (!EmEdicao() || texto.isEmpty() || texto == m_parcelaAoEntrar) return;
    // Stored before the question is shown. The question takes the focus away from the edit, and
    // Enter followed by leaving the field reports the end of editing twice; either would ask again
    // about the same number.
    m_parcelaAoEntrar = texto;
    const int numero = texto.toInt();
    int l = -1;
    for (int i = 0; i < m_parcelas.size(); ++i)
        if (m_parcelas[i].numero == numero) l = i;
    // A number not in the list is a new instalment, so the user goes on filling the panel.
    if (l < 0) return;
    // The argument tells the question whether the instalment has status B. When no answer comes
    // back, the panel stays as typed.
    const std::optional<QString> resposta = PerguntarParcelaExistenteTitulos(m_parcelas[l].status == QLatin1String("B"));
    if (!resposta) return;
    // Copies the instalment to the panel without touching the list. The change takes effect when
    // IncluirParcela finds the same number and replaces the entry.
    if (*resposta == QLatin1String("mrAlterar")) {
        const auto &p = m_parcelas[l];
        Edit2->setText(p.valor.paraTextoBR(2, false));
        MEditVenc->setDate(p.vencimento);
        MkEditComp->setDate(p.competencia.isValid() ? p.competencia : DBEdit6->date());
        EditTCCod->setText(CodigoCprRec(p.cobranca));
        EditTCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca)));
    } else if (*resposta == QLatin1String("mrExcluir")) {
        // Removes the entry from the list in memory; nothing is written to the database here.
        m_parcelas.removeAt(l);
        if (m_inserindo) {
            RenumerarParcelasTitulo(m_parcelas);
            EditQtdePar->setText(QString::number(m_parcelas.size()));
        }
        MostrarParcelas();
        LimparPainel();
    } else {
        LimparPainel();
    }
}

void TFormCPRRec::GerarParcelas()
{
    if (!m_inserindo) return;
    if (!exigirDireito(TDireito::Incluir)) return;
    // The value is required first because the division is made over it. The quantity is cleared
    // too, so it has to be confirmed again after the value is corrected.
    if (TextoParaValor(DBEdit8->text()) <= Decimal(0)) {
        DBEdit8->setText(QStringLiteral("0"));
        EditQtdePar->clear();
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
        DBEdit8->setFocus();
        return;
    }
    try {
        // Asks first due date, interval and charge type; giving up leaves the present instalments
        // untouched.
        const TDivisaoParcelas d = PerguntarDivisaoParcelas(this);
        if (!d.confirmado) return;
        AplicarDivisao(d);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRRec::AplicarDivisao(const TDivisaoParcelas &d)
{
    // Tested here again because the method does not depend on having been called by GerarParcelas.
    if (!m_inserindo) return;
    const int quantidade = EditQtdePar->text().trimmed().toInt();
    // A quantity of zero or empty removes the instalments already generated.
    if (quantidade <= 0) {
        m_parcelas.clear();
        MostrarParcelas();
        return;
    }
    const QString termo = PerguntaPrazoGeracao(quantidade, d.intervalo, PrazoMaximoCliente(TConexaoServico(), Parceiro()));
    if (!termo.isEmpty() && !SimCadastroTitulos(termo)) {
        EditQtdePar->clear();
        EditQtdePar->setFocus();
        return;
    }
    // Replaces the whole list, including instalments typed by hand. The issue date is handed over
    // as the last argument.
    m_parcelas = GerarParcelasTitulo(quantidade, TextoParaValor(DBEdit8->text()), d.primeiroVencimento, d.intervalo, d.mesmoDia, d.cobranca,
                                     DBEdit6->date());
    MostrarParcelas();
}

void TFormCPRRec::DescreverCentroRateio(int linha)
{
    const QString codigo = CelulaCprRec(DBGrid1, linha, RatCC);
    // Writing the description or the code below would raise itemChanged on the same grid, which
    // calls this method again; the block stops that loop.
    const QSignalBlocker bloqueio(DBGrid1);
    if (codigo.isEmpty()) {
        DefinirCelulaCprRec(DBGrid1, linha, RatDes, QString());
        return;
    }
    const TLookupFinanceiro lookup = LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
    // A code that is not a positive number is not looked up. It gives a null description and so
    // falls through to the list, as an unknown code does.
    const QVariant descricao = codigo.toInt() > 0 ? SelecionarValor(lookup.sqlDescricao, codigo.toInt()) : QVariant();
    if (!descricao.isNull() && !ValorTexto(descricao).isEmpty()) {
        DefinirCelulaCprRec(DBGrid1, linha, RatDes, ValorTexto(descricao));
        return;
    }
    // a centre not offered opens the list; none chosen empties the cell
    QLineEdit escolhido, nome;
    if (PesquisarCodigoSemFonte({&escolhido}, {&nome}, lookup.sqlLista, false) && !escolhido.text().trimmed().isEmpty()) {
        DefinirCelulaCprRec(DBGrid1, linha, RatCC, escolhido.text().trimmed(), true);
        DefinirCelulaCprRec(DBGrid1, linha, RatDes, nome.text());
    } else {
        DefinirCelulaCprRec(DBGrid1, linha, RatCC, QString(), true);
        DefinirCelulaCprRec(DBGrid1, linha, RatDes, QString());
    }
}

// Works out the value of each row from its percentage and adds both columns. In a title of
// 1000,00, rows of 33,33 and 66,67 percent give 333,30 and 666,70, with totals of 100,00 and
// 1.000,00.
void TFormCPRRec::AtualizarTotaisRateio()
{
    const Decimal total = TextoParaValor(DBEdit8->text());
    Decimal percentual, valor;
    // The value cells written in the loop would otherwise raise itemChanged, which derives the
    // percentage from the value and calls this method again.
    const QSignalBlocker bloqueio(DBGrid1);
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        const Decimal perc = TextoParaValor(CelulaCprRec(DBGrid1, l, RatPerc));
        // Rounded to cents row by row, and the total adds the rounded values, so the label agrees
        // with the cells above it.
        const Decimal v = (perc * total / Decimal(100)).arredondado(2);
        DefinirCelulaCprRec(DBGrid1, l, RatValor, v.paraTextoBR(2), true);
        percentual += perc;
        valor += v;
    }
    LblRateio->setText(percentual.paraTextoBR(2));
    LblValor->setText(valor.paraTextoBR(2));
    // The pending state ends when the last row has a cost centre or when no rows are left.
    if (DBGrid1->rowCount() == 0 || CelulaCprRec(DBGrid1, DBGrid1->rowCount() - 1, RatCC).toInt() > 0) m_rateioEditando = false;
}

TTituloReceber TFormCPRRec::TituloDigitado() const
{
    TTituloReceber t;
    // Falls back in order from the typed company to the one of the loaded title and then to the
    // logged one, so the title is sent with a company even when the edit is empty.
    t.empresa = DBEditEmpCod->text().trimmed().toInt() > 0 ? DBEditEmpCod->text().trimmed().toInt() : (m_empresa > 0 ? m_empresa : EmpresaAtual);
    t.parceiro = Parceiro();
    t.emissao = DBEdit6->date();
    t.total = TextoParaValor(DBEdit8->text());
    t.documento = DBEdit4->text().trimmed().toInt();
    t.serie = DBEdit9->text().trimmed();
    t.notaFiscal = DBEdit5->text().trimmed();
    t.obs = DBEdit11->text();
    t.conta = DBEditContaCod->text().trimmed().toInt();
    t.centroCusto = DBEditCCCod->text().trimmed().toInt();
    t.carteira = DBEditCartCod->text().trimmed().toInt();
    t.representante = DBEditCPRRcaCod->text().trimmed().toInt();
    t.parcelas = m_parcelas;
    // Wholly empty rows are left out, while a row with a percentage and no centre is sent with
    // centre 0. The value column is not sent, since it follows from the percentage.
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        if (!CelulaCprRec(DBGrid1, l, RatCC).isEmpty() || !CelulaCprRec(DBGrid1, l, RatPerc).isEmpty())
            t.rateio << TRateioTitulo{CelulaCprRec(DBGrid1, l, RatCC).toInt(), TextoParaValor(CelulaCprRec(DBGrid1, l, RatPerc))};
    return t;
}

bool TFormCPRRec::Gravar()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    // The confirmation is asked when there is an insertion to save; in any other state the method
    // ends without a question.
    if (!m_inserindo || !SimCadastroTitulos(QStringLiteral("Tem certeza que deseja continuar?"))) return false;
    try {
        const TTituloReceber t = TituloDigitado();
        TGravacaoTituloReceber gravacao;
        // Validation runs before the waiting window appears and receives the question function, so
        // it can ask the user to confirm. A refusal keeps the window in editing with what was
        // typed.
        if (!gravacao.Validar(t, HojeCadastroTitulos(), SimCadastroTitulos)) return false;
        int codigo = 0;
        {
            // The waiting window lives in this block alone. It is gone before the title is
            // reloaded and, if saving raises an exception, before the warning is shown.
            std::optional<TAguardeProcessando> aguarde;
            if (m_aguardarGravacao) aguarde.emplace();
            codigo = gravacao.Gravar(t);
        }
        DefinirEdicao(false, false);
        // Reads the title back from the database under its new code, with the company it was saved
        // for, which may differ from the logged one.
        Carregar(codigo, t.empresa);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// Returns true when nothing is being edited any more, either because there was nothing to cancel
// or because the user agreed, and false when the user goes on editing.
bool TFormCPRRec::CancelarEdicao()
{
    if (!EmEdicao()) return true;
    if (!SimCadastroTitulos(QStringLiteral("Deseja realmente cancelar a alteração na conta?"))) return false;
    DefinirEdicao(false, false);
    // A loaded title is read again from the database, which undoes what was typed. For an
    // insertion there is nothing to read, so the window is blanked.
    if (m_titulo > 0) {
        Carregar(m_titulo, m_empresa);
    } else {
        for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
        m_parcelas.clear();
        MostrarParcelas();
        DBGrid1->setRowCount(0);
        AtualizarTotaisRateio();
    }
    return true;
}

void TFormCPRRec::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && EmEdicao()) {
        // Takes the key away from any further handling, so Esc during editing cancels an edit and
        // is not passed to the base class.
        tecla = 0;
        // a cell editor of the apportionment open, or a row added and not given its cost centre
        QWidget *foco = QApplication::focusWidget();
        // An open cell editor is a child widget of the grid that holds the focus, hence the test
        // for a focused widget inside it other than the grid itself.
        const bool rateioAberto = (foco && foco != DBGrid1 && DBGrid1->isAncestorOf(foco)) || m_rateioEditando;
        if (rateioAberto) {
            if (!SimCadastroTitulos(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"))) return;
            const int ultima = DBGrid1->rowCount() - 1;
            // Just the last row is removed, and only when it has no cost centre; finished rows
            // stay. The title remains in editing, and a second Esc asks about it.
            if (ultima >= 0 && CelulaCprRec(DBGrid1, ultima, RatCC).toInt() <= 0) DBGrid1->removeRow(ultima);
            m_rateioEditando = false;
            AtualizarTotaisRateio();
            return;
        }
        CancelarEdicao();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCPRRec::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The shared question receives three functions: whether something is being edited, how to save
    // it and how to give it up. A false answer keeps the window open, and the base class is not
    // called.
    if (!ConfirmarSaidaCadastroTitulos([this] { return EmEdicao(); }, [this] { return Gravar(); }, [this] { DefinirEdicao(false, false); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

void TFormCPRRec::Buscar()
{
    TFormCRecebBusca busca(this);
    if (busca.exec() == QDialog::Accepted && busca.TituloEscolhido() > 0) Carregar(busca.TituloEscolhido(), busca.EmpresaEscolhida());
}

void TFormCPRRec::Carregar(int titulo, int empresa)
{
    // A title is found by its code together with its company; without a valid company the logged
    // one is used.
    if (empresa <= 0) empresa = EmpresaAtual;
    TConsulta q(QStringLiteral("select cprcod, cprempparcod, cprtipo, cprparcod, cprdemi, cprdlan, cprvt, cprdocnum, cprdocserie, cpr_notafiscal, cprobs,"
                               " cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprrcaparcod, coalesce(cprnfcod, 0) as cprnfcod,"
                               " e.pardes as empdes, p.pardes as pardes, p.parfan as parfan,"
                               " conta_descricao || ' (' || coalesce(gc_descricao, '') || ')' as contades, cartdes, cc_descricao, r.pardes as rcades"
                               " from cpr left join par e on e.parcod = cprempparcod left join par p on p.parcod = cprparcod"
                               " left join conta on conta_id = cpr_conta_id left join grupo_conta on gc_id = conta_gc_id"
                               " left join carteiras on cartcod = cpr_cart_codigo left join centro_custo on cc_id = cpr_cc_id"
                               " left join par r on r.parcod = cprrcaparcod where cprcod = :0 and cprempparcod = :1"));
    q.definirParametros(QVariantList{titulo, empresa});
    q.abrir();
    // An unknown title leaves the one shown before untouched, because nothing is assigned until a
    // row was found.
    if (q.vazia()) {
        MostrarMensagem(QStringLiteral("Título %1 não encontrado.").arg(titulo), tmInformacao);
        return;
    }
    m_titulo = titulo;
    m_empresa = empresa;
    // Set before DefinirEdicao, which uses it for the header locks, and before MostrarParcelas,
    // which uses it for the status shown.
    m_notaOrigem = q.inteiro(QStringLiteral("cprnfcod"));
    DefinirEdicao(false, false);
    const QString tipo = q.texto(QStringLiteral("cprtipo")).trimmed();
    DBEdit10->setText(tipo);
    DBEdit10->setToolTip(DicaTipoTitulo(tipo));
    // The code is padded with zeros to four digits: 27 shows as 0027, while 12345 is shown whole.
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(titulo, 4, 10, QLatin1Char('0')));
    EditCodigo->setText(QString::number(titulo));
    DBEditEmpCod->setText(QString::number(empresa));
    EditEmpDes->setText(q.texto(QStringLiteral("empdes")));
    DBEditParCod->setText(q.texto(QStringLiteral("cprparcod")));
    EditParDes->setText(q.texto(QStringLiteral("pardes")));
    EditParFan->setText(q.texto(QStringLiteral("parfan")));
    DBEdit6->setDate(q.data(QStringLiteral("cprdemi")));
    DBEdit7->setText(q.dataHora(QStringLiteral("cprdlan")).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    DBEdit8->setText(q.decimal(QStringLiteral("cprvt")).paraTextoBR(2, false));
    DBEdit4->setText(q.texto(QStringLiteral("cprdocnum")));
    DBEdit9->setText(q.texto(QStringLiteral("cprdocserie")));
    DBEdit5->setText(q.texto(QStringLiteral("cpr_notafiscal")));
    DBEdit11->setText(q.texto(QStringLiteral("cprobs")));
    DBEditContaCod->setText(q.texto(QStringLiteral("cpr_conta_id")));
    EditContaDes->setText(q.texto(QStringLiteral("contades")));
    DBEditCCCod->setText(q.texto(QStringLiteral("cpr_cc_id")));
    EditCCDes->setText(q.texto(QStringLiteral("cc_descricao")));
    DBEditCartCod->setText(q.texto(QStringLiteral("cpr_cart_codigo")));
    EditCartDes->setText(q.texto(QStringLiteral("cartdes")));
    DBEditCPRRcaCod->setText(q.texto(QStringLiteral("cprrcaparcod")));
    EditCPRRCADes->setText(q.texto(QStringLiteral("rcades")));
    TConsulta p(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta, cprpg_d_competencia, cprpgmultav, cprpgmoradiav, cprpgdescv"
                               " from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"));
    // The title and company are bound in the same order as in the first query, and instalments
    // with status D or X stay out of the list.
    p.definirParametros(QVariantList{titulo, empresa});
    p.abrir();
    m_parcelas.clear();
    for (p.primeiro(); !p.eof(); p.proximo()) {
        TParcelaTitulo pp;
        pp.numero = p.inteiro(QStringLiteral("cprpgcod"));
        pp.vencimento = p.data(QStringLiteral("cprpgdvenc"));
        // A null competence leaves the date invalid, which the grid and the panel replace with the
        // issue date.
        if (!p.nulo(QStringLiteral("cprpg_d_competencia"))) pp.competencia = p.data(QStringLiteral("cprpg_d_competencia"));
        pp.valor = p.decimal(QStringLiteral("cprpgv"));
        pp.multa = p.decimal(QStringLiteral("cprpgmultav"));
        pp.juros = p.decimal(QStringLiteral("cprpgmoradiav"));
        pp.desconto = p.decimal(QStringLiteral("cprpgdescv"));
        pp.cobranca = p.inteiro(QStringLiteral("cprpgtccod"));
        pp.status = p.texto(QStringLiteral("cprpgsta")).trimmed();
        m_parcelas << pp;
    }
    MostrarParcelas();
    // every instalment counts, also the deleted ones the grid hides
    EditQtdePar->setText(QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1"),
                                                                       QVariantList{empresa, titulo}))));
    TConsulta r(QStringLiteral("select rc_cc_id, cc_descricao, rc_perc from rateio_conta left join centro_custo on cc_id = rc_cc_id"
                               " where rc_cprcod = :0 and rc_cprempparcod = :1 order by rc_id"));
    r.definirParametros(QVariantList{titulo, empresa});
    r.abrir();
    {
        // Without the block each cell would raise itemChanged, running a description query for a
        // name already read by the join.
        const QSignalBlocker bloqueio(DBGrid1);
        DBGrid1->setRowCount(0);
        for (r.primeiro(); !r.eof(); r.proximo()) {
            const int l = DBGrid1->rowCount();
            DBGrid1->insertRow(l);
            DefinirCelulaCprRec(DBGrid1, l, RatCC, r.texto(QStringLiteral("rc_cc_id")), true);
            DefinirCelulaCprRec(DBGrid1, l, RatDes, r.texto(QStringLiteral("cc_descricao")));
            DefinirCelulaCprRec(DBGrid1, l, RatPerc, TextoPercentual(r.decimal(QStringLiteral("rc_perc"))), true);
            // The value is left empty and filled by AtualizarTotaisRateio below, which needs the
            // title's total already in DBEdit8.
            DefinirCelulaCprRec(DBGrid1, l, RatValor, QString(), true);
        }
    }
    AtualizarTotaisRateio();
    LimparPainel();
}

void TFormCPRRec::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_titulo <= 0 || EmEdicao()) return;
    try {
        // A title with a document in status BA is refused before the user is asked anything.
        if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("BA")})) {
            MostrarMensagem(MensagemExclusaoTituloBaixado, tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmExclusao) != mrYes) return;
        ExcluirTituloReceber(m_empresa, m_titulo);
        // Read again after the deletion, so the window shows what the database now holds for this
        // title and not the data from before.
        Carregar(m_titulo, m_empresa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRRec::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // Without a loaded title or a document to renegotiate there is nothing to open, and the method
    // ends without a message.
    if (m_titulo <= 0 || !TituloPossuiDocumento(m_empresa, m_titulo)) return;
    if (!SimCadastroTitulos(QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento.\r\n"
                                  "Deseja abrir a rotina Renegociação de Contas a Receber para realizar a alteração?")))
        return;
    // the renegotiation lists the title's documents: its party, its number, launched that day
    TPredefinicaoRenegociacao p;
    p.parceiro = Parceiro();
    p.notaFiscal = DBEdit4->text().trimmed();
    p.data = QDateTime::fromString(DBEdit7->text(), QStringLiteral("dd/MM/yyyy hh:mm:ss")).date();
    AbrirRenegociacaoDocumentos(TLadoRenegociacao::Receber, p);
}

void TFormCPRRec::Baixar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo <= 0) return;
    // LA and AN are tested before BA, so a title with one document settled and another still in LA
    // goes on to the settlement and is not reported as already settled.
    if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("LA"), QStringLiteral("AN")})) {
        if (!SimCadastroTitulos(QStringLiteral("Deseja abrir a rotina Baixa de Contas a Receber para realizar a operação?"))) return;
        // by its key, so the user's right to the settlement window is checked (a refusal raises)
        try {
            if (!AbrirRotinaPorChave(QStringLiteral("formbairec"))) return;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
        // Filters handed to the settlement window, so it opens on this title's documents: the
        // receivable side, the partner and the invoice number, with any date accepted.
        TPredefinicaoBaixa p;
        p.lado = QStringLiteral("RECEBER");
        p.qualquerData = true;
        p.parceiro = Parceiro();
        p.notaFiscal = DBEdit4->text().trimmed();
        p.de = p.ate = DBEdit6->date();
        AbrirBaixaTitulos(p);
    } else if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("BA")})) {
        MostrarMensagem(QStringLiteral("Documento já baixado anteriormente."), tmAdvertencia);
    } else {
        MostrarMensagem(QStringLiteral("O documento selecionado não esta efetivado, portanto não pode ser baixado."), tmAdvertencia);
    }
}

void TFormCPRRec::Imprimir()
{
    // Printing happens inside the function passed here, for the title last loaded; the second
    // argument tells whether there is one.
    ImprimirCadastroTitulos(tbImprimir, m_titulo > 0, [this] { ImprimirContaReceber(m_empresa, m_titulo); });
    // Brings the button back to the rule of DefinirEdicao, enabled when nothing is being edited,
    // whatever state printing left it in.
    tbImprimir->setEnabled(!EmEdicao());
}
