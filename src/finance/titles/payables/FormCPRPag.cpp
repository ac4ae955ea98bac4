/*
 * Runs the window where payable titles are entered, changed, removed and sent to settlement. The
 * title on screen lives in one in-memory copy with its instalments and apportionment: the panels
 * and grids edit those lists directly, the header edits are gathered only on saving, and the
 * display is redrawn from the copy. Two flags, editing and inserting, decide what is open, and one
 * method applies them to the controls. A title is therefore put in the copy first, shown next, and
 * the mode set last. Codes are described on leaving their edits, and the last text described is
 * remembered so that it is not looked up twice.
 */
#include "finance/titles/payables/FormCPRPag.h"

#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "finance/titles/CadastroTitulos.h"
#include "finance/titles/JanelaTitulos.h"
#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/payables/AcoesTituloPagar.h"
#include "finance/titles/payables/FormCPagBusca.h"
#include "finance/titles/payables/FormCpagAprov.h"
#include "finance/titles/payables/FrameFormCPRPagResumo.h"
#include "finance/titles/payables/ImpressaoContaPagar.h"
#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void CelulaCprPag(QTableWidget *g, int l, int c, const QString &texto)
{
    g->setItem(l, c, new QTableWidgetItem(texto));
}


// Space in a code edit whose button reads the other kind of code ("CNPJ/CPF", "Cont.") puts the
// button back on the system code before the list opens, as the list hands back system codes.
class TEspacoCodigoSistemaCprPag : public QObject {
public:
    // The edit becomes the parent and deletes this filter with itself, so the caller creates it
    // with new and keeps no pointer.
    TEspacoCodigoSistemaCprPag(QLineEdit *edit, QAbstractButton *botao, QString sistema)
        : QObject(edit), m_edit(edit), m_botao(botao), m_sistema(std::move(sistema))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // A read-only edit is left out, since no code is being typed there and the button should
        // go on showing the kind last chosen.
        if (objeto == m_edit && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->text() == QLatin1String(" ") &&
            !m_edit->isReadOnly())
            m_botao->setText(m_sistema);
        // False lets the key go on, so the lookup still receives the Space.
        return false;
    }

private:
    QLineEdit *m_edit;
    QAbstractButton *m_botao;
    QString m_sistema;
};


} // namespace

// The order matters: the controls exist before anything is connected to them, the lookups are
// bound before the Space filters and the click handlers that must work around them, and the mode
// is set last because it touches nearly all the controls.
TFormCPRPag::TFormCPRPag(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCPRPag"));
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    // Closing deletes the window and the title held in it, so FormClose has to stop the close when
    // there is still work to keep.
    setAttribute(Qt::WA_DeleteOnClose);
    // Read once per window: a change to the user's authorisation shows only when the window is
    // opened again.
    m_autorizacao = LerAutorizacaoContaPagar(EmpresaAtual);

    const TBarraCadastroTitulos barra =
        MontarCadastroTitulos(this, QStringLiteral("CONTAS A PAGAR [v23.02.24.01]"), {{"tbAprovacaoContasAPagar", "Aprovar Contas a Pag"}});
    tbNovo = barra.tbNovo;
    tbAlterar = barra.tbAlterar;
    tbGravar = barra.tbGravar;
    tbExcluir = barra.tbExcluir;
    tbBaixar = barra.tbBaixar;
    ToolButton3 = barra.ToolButton3;
    tbImprimir = barra.tbImprimir;
    // The extra buttons come back in a list; first() relies on the single entry asked for in the
    // call above.
    tbAprovacaoContasAPagar = barra.extras.first();
    tbSair = barra.tbSair;
    PanelCodigo = barra.PanelCodigo;
    PageControl1 = barra.PageControl1;

    // "Cadastro": the header, then instalments and apportionment side by side
    auto *cadastro = new QWidget;
    auto *c = new QVBoxLayout(cadastro);
    auto *grade = new QGridLayout;
    // A label and its control take neighbouring columns: linha(4, 2, ...) puts the label in column
    // 2 and the control in column 3, and the span widens the control alone.
    const auto linha = [&](int l, int col, const QString &rotulo, QWidget *w, int span = 1) {
        grade->addWidget(new QLabel(rotulo, cadastro), l, col);
        grade->addWidget(w, l, col + 1, 1, span);
    };
    const auto botaoLista = [cadastro](const char *nome, const char *texto) {
        return BotaoListaCadastroTitulos(QString::fromLatin1(nome), cadastro, QString::fromUtf8(texto));
    };
    // a code edit with its buttons in one cell
    const auto codigo = [cadastro](QLineEdit *edit, std::initializer_list<QToolButton *> botoes) {
        auto *w = new QWidget(cadastro);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit);
        for (QToolButton *b : botoes) h->addWidget(b);
        return w;
    };
    DBEditEmpCod = EditJanelaTitulos(QStringLiteral("DBEditEmpCod"), cadastro, true);
    EditEmpDes = EditJanelaTitulos(QStringLiteral("EditEmpDes"), cadastro, true);
    bbEmp = botaoLista("bbEmp", "...");
    bbEmp->setEnabled(false);
    linha(0, 0, QStringLiteral("Empresa"), codigo(DBEditEmpCod, {bbEmp}));
    grade->addWidget(EditEmpDes, 0, 2, 1, 3);
    EditParCod = EditJanelaTitulos(QStringLiteral("EditParCod"), cadastro);
    EditParDes = EditJanelaTitulos(QStringLiteral("EditParDes"), cadastro, true);
    EditParFan = EditJanelaTitulos(QStringLiteral("EditParFan"), cadastro, true);
    bbPar = botaoLista("bbPar", "Codigo");
    bbSetaPar = botaoLista("bbSetaPar", "▾");
    linha(1, 0, QStringLiteral("Parceiro"), codigo(EditParCod, {bbPar, bbSetaPar}));
    grade->addWidget(EditParDes, 1, 2, 1, 2);
    grade->addWidget(EditParFan, 1, 4);
    EditContaCod = EditJanelaTitulos(QStringLiteral("EditContaCod"), cadastro);
    EditContaDes = EditJanelaTitulos(QStringLiteral("EditContaDes"), cadastro, true);
    EditContaCodContab = EditJanelaTitulos(QStringLiteral("EditContaCodContab"), cadastro, true);
    // Never shown: it only receives the accounting code, the first column of the account lookup,
    // so that the second column lands in EditContaDes.
    EditContaCodContab->hide();
    bbConta = botaoLista("bbConta", "Sist.");
    bbSetaConta = botaoLista("bbSetaConta", "▾");
    linha(2, 0, QStringLiteral("Conta"), codigo(EditContaCod, {bbConta, bbSetaConta}));
    grade->addWidget(EditContaDes, 2, 2, 1, 3);
    EditCCCod = EditJanelaTitulos(QStringLiteral("EditCCCod"), cadastro);
    EditCCDes = EditJanelaTitulos(QStringLiteral("EditCCDes"), cadastro, true);
    bbCC = botaoLista("bbCC", "Sist.");
    bbSetaCC = botaoLista("bbSetaCC", "▾");
    linha(3, 0, QStringLiteral("Centro de Custo"), codigo(EditCCCod, {bbCC, bbSetaCC}));
    grade->addWidget(EditCCDes, 3, 2, 1, 3);
    DBEdit7 = EditJanelaTitulos(QStringLiteral("DBEdit7"), cadastro, true);
    DBEdit6 = DataCadastroTitulos(QStringLiteral("DBEdit6"), cadastro);
    DBEdit8 = EditJanelaTitulos(QStringLiteral("DBEdit8"), cadastro);
    EditQtdePar = EditJanelaTitulos(QStringLiteral("EditQtdePar"), cadastro);
    DBEdit10 = EditJanelaTitulos(QStringLiteral("DBEdit10"), cadastro, true);
    linha(4, 0, QStringLiteral("Dt.Lançamento"), DBEdit7);
    linha(4, 2, QStringLiteral("Dt.Emissão"), DBEdit6);
    linha(5, 0, QStringLiteral("Valor"), DBEdit8);
    linha(5, 2, QStringLiteral("Qtde Parcelas"), EditQtdePar);
    DBEdit4 = EditJanelaTitulos(QStringLiteral("DBEdit4"), cadastro);
    DBEdit9 = EditJanelaTitulos(QStringLiteral("DBEdit9"), cadastro);
    DBEdit9->setMaxLength(10);
    DBEdit5 = EditJanelaTitulos(QStringLiteral("DBEdit5"), cadastro);
    DBEdit5->setMaxLength(20);
    DBEdit5->setToolTip(QStringLiteral("Aceita Texto"));
    linha(6, 0, QStringLiteral("N.Fiscal"), DBEdit4);
    linha(6, 2, QStringLiteral("Série"), DBEdit9);
    linha(7, 0, QStringLiteral("Número - Complementar"), DBEdit5);
    linha(7, 2, QStringLiteral("Tipo"), DBEdit10);
    DBMemoOBS = EditJanelaTitulos(QStringLiteral("DBMemoOBS"), cadastro);
    DBMemoOBS->setMaxLength(250);
    linha(8, 0, QStringLiteral("Observação"), DBMemoOBS, 3);
    DBRGCprSta = new QGroupBox(QStringLiteral("Situação"), cadastro);
    DBRGCprSta->setObjectName(QStringLiteral("DBRGCprSta"));
    auto *sit = new QHBoxLayout(DBRGCprSta);
    rbPendente = new QRadioButton(QStringLiteral("Pendente"), DBRGCprSta);
    rbPendente->setObjectName(QStringLiteral("rbPendente"));
    rbAprovado = new QRadioButton(QStringLiteral("Aprovado"), DBRGCprSta);
    rbAprovado->setObjectName(QStringLiteral("rbAprovado"));
    sit->addWidget(rbPendente);
    sit->addWidget(rbAprovado);
    grade->addWidget(DBRGCprSta, 9, 0, 1, 2);
    cbProvisionado = new QCheckBox(QStringLiteral("Lançamento provisionado"), cadastro);
    cbProvisionado->setObjectName(QStringLiteral("cbProvisionado"));
    grade->addWidget(cbProvisionado, 9, 2, 1, 2);
    c->addLayout(grade);

    auto *paginas = new QTabWidget(cadastro);
    paginas->setObjectName(QStringLiteral("PageControl2"));
    auto *parcelas = new QWidget;
    auto *lp = new QVBoxLayout(parcelas);
    auto *panel1 = new QHBoxLayout;
    EditParcela = EditJanelaTitulos(QStringLiteral("EditParcela"), parcelas);
    EditParcela->setMaxLength(2);
    Edit2 = EditJanelaTitulos(QStringLiteral("Edit2"), parcelas);
    MEditVenc = DataCadastroTitulos(QStringLiteral("MEditVenc"), parcelas);
    EditTCCod = EditJanelaTitulos(QStringLiteral("EditTCCod"), parcelas);
    EditTCDes = EditJanelaTitulos(QStringLiteral("EditTCDes"), parcelas, true);
    bbTC = BotaoListaCadastroTitulos(QStringLiteral("bbTC"), parcelas);
    MkEditComp = DataCadastroTitulos(QStringLiteral("MkEditComp"), parcelas);
    bbIncluirParcela = BotaoIncluirCadastroTitulos(QStringLiteral("bbIncluirParcela"), parcelas);
    RotulosCadastroTitulos(panel1, parcelas,
                           {{"Parcela", EditParcela}, {"Valor", Edit2}, {"Dt.Vencimento", MEditVenc}, {"Tipo de Cobrança", EditTCCod}, {"", bbTC},
                            {"", EditTCDes}, {"Dt.Competência", MkEditComp}, {"", bbIncluirParcela}});
    lp->addLayout(panel1);
    DBGridCP = GradeParcelasCadastroTitulos(parcelas);
    lp->addWidget(DBGridCP, 1);
    paginas->addTab(parcelas, QStringLiteral("Parcelas"));

    auto *rateio = new QWidget;
    auto *lr = new QVBoxLayout(rateio);
    auto *panel3 = new QHBoxLayout;
    EditRatCCCod = EditJanelaTitulos(QStringLiteral("EditRatCCCod"), rateio);
    EditRatCCDes = EditJanelaTitulos(QStringLiteral("EditRatCCDes"), rateio, true);
    bbRatCC = BotaoListaCadastroTitulos(QStringLiteral("bbRatCC"), rateio);
    EditRatVl = EditJanelaTitulos(QStringLiteral("EditRatVl"), rateio);
    MemoRcObs = EditJanelaTitulos(QStringLiteral("MemoRcObs"), rateio);
    MemoRcObs->setMaxLength(254);
    bbIncluirRateio = BotaoIncluirCadastroTitulos(QStringLiteral("bbIncluirRateio"), rateio);
    RotulosCadastroTitulos(panel3, rateio,
                           {{"Centro de Custo", EditRatCCCod}, {"", bbRatCC}, {"", EditRatCCDes}, {"Valor", EditRatVl}, {"Obs.", MemoRcObs},
                            {"", bbIncluirRateio}});
    lr->addLayout(panel3);
    DBGrid1 = GradeCadastroTitulos(QStringLiteral("DBGrid1"),
                                   {QStringLiteral("C.Custo"), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Obs.")}, rateio);
    PerguntarEscRateioTitulo(DBGrid1);
    lr->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    TotaisRateioCadastroTitulos(rateio, LblRateio, LblValor);
    rodape->addWidget(new QLabel(QStringLiteral("Total:"), rateio));
    rodape->addWidget(LblRateio);
    rodape->addWidget(LblValor);
    rodape->addStretch();
    lr->addLayout(rodape);
    paginas->addTab(rateio, QStringLiteral("Rateio"));
    c->addWidget(paginas, 1);
    AdicionarPaginaRolavel(PageControl1, cadastro, QStringLiteral("Cadastro"));

    FrameFormCPRPagResumo1 = new TFrameFormCPRPagResumo;
    PageControl1->addTab(FrameFormCPRPagResumo1, QStringLiteral("Resumo de Títulos"));

    // the situation group: only with authorisation in use; read-only unless the user may authorise
    DBRGCprSta->setVisible(m_autorizacao.usaAutorizacao);
    // An authorised title cannot go back to pending by hand: the click is undone by selecting the
    // loaded situation again. For an unsaved title this applies only if new titles start as "A".
    // The signal is clicked, which Qt sends for the user's action and not for setChecked, so
    // SelecionarSituacao does not trigger this handler again.
    connect(rbPendente, &QRadioButton::clicked, this, [this] {
        if (m_editando && m_titulo.situacao == QLatin1String("A") && m_autorizacao.usaAutorizacao && m_autorizacao.podeAutorizar &&
            (m_titulo.codigo > 0 || SituacaoInicialContaPagar(m_autorizacao) == QLatin1String("A"))) {
            MostrarMensagem(MensagemStatusAutorizada, tmAdvertencia);
            SelecionarSituacao(m_situacaoCarregada);
        }
    });

    protegerAcao(tbBaixar, TDireito::Alterar);
    protegerAcao(tbAprovacaoContasAPagar, TDireito::Alterar);
    protegerAcao(bbIncluirParcela, TDireito::Gravar);
    protegerAcao(bbIncluirRateio, TDireito::Gravar);
    declararSemGravacao(tbImprimir);
    connect(tbNovo, &QPushButton::clicked, this, &TFormCPRPag::Novo);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormCPRPag::Alterar);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormCPRPag::Excluir);
    connect(tbBaixar, &QPushButton::clicked, this, &TFormCPRPag::Baixar);
    connect(ToolButton3, &QPushButton::clicked, this, &TFormCPRPag::Buscar);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormCPRPag::Imprimir);
    connect(tbAprovacaoContasAPagar, &QPushButton::clicked, this, &TFormCPRPag::AbrirAprovacao);
    connect(bbIncluirParcela, &QPushButton::clicked, this, [this] { IncluirParcela(); });
    connect(bbIncluirRateio, &QPushButton::clicked, this, [this] { IncluirRateio(); });
    // Enter in the competence date adds the instalment, in the observation the apportionment row
    AoTeclarEnterTitulo(MkEditComp, [this] { IncluirParcela(); });
    AoTeclarEnterTitulo(MemoRcObs, [this] { IncluirRateio(); });
    connect(EditQtdePar, &QLineEdit::returnPressed, this, &TFormCPRPag::GerarParcelas);
    // partner, account and cost centre: typed in the button's kind, described on leaving (an
    // unknown code lists); the arrows switch the kind
    for (QLineEdit *e : {EditParCod, EditContaCod, EditCCCod}) connect(e, &QLineEdit::editingFinished, this, [this, e] { SairCodigo(e); });
    // The button's text is itself the state: SairCodigo compares it to choose the conversion, and
    // the Space filter writes it. A changed caption has to be changed in all of these places.
    connect(bbSetaPar, &QToolButton::clicked, this, [this] { bbPar->setText(bbPar->text() == QLatin1String("Codigo") ? QStringLiteral("CNPJ/CPF") : QStringLiteral("Codigo")); });
    for (QToolButton *b : {bbConta, bbCC})
        connect(b == bbConta ? bbSetaConta : bbSetaCC, &QToolButton::clicked, this,
                [b] { b->setText(b->text() == QLatin1String("Sist.") ? QStringLiteral("Cont.") : QStringLiteral("Sist.")); });
    // Shared by the description and the list, so a typed code is accepted on the same terms as a
    // listed one: an active partner, a null status counting as active, with at least one of the
    // five roles.
    const QString papeis = QStringLiteral(" from par where coalesce(parsit, 'A') = 'A' and (exists (select 1 from rca where rcaparcod = parcod)"
                                          " or exists (select 1 from cli where cliparcod = parcod) or exists (select 1 from forn where forparcod = parcod)"
                                          " or exists (select 1 from fun where funparcod = parcod) or exists (select 1 from prom where promparcod = parcod))");
    VincularLookupCodigo(EditParCod, bbPar, QStringLiteral("select pardes, parfan") + papeis + QStringLiteral(" and parcod = :0"),
                         QStringLiteral("select parcod as \"Codigo\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\", parsit") +
                             papeis + QStringLiteral(" and pardes like :0 order by pardes"),
                         {EditParDes, EditParFan});
    // Again one condition for both queries. A null conta_status is left out too, because null <>
    // 'I' is not true in SQL.
    const QString contas = QStringLiteral(" from conta left join grupo_conta on conta_gc_id = gc_id where conta_showtela_cpr = 'S' and (conta_status <> 'I')"
                                          " and (conta_tipo not in ('R','E'))");
    const QString textoConta = QStringLiteral("cast(conta_descricao || ' (' || coalesce(gc_descricao, '') || ') - ' || case when conta_tipo in ('R','E')"
                                              " then 'Credito' else 'Debito' end as varchar(254))");
    // the list hands back the accounting code before the text, so both are described
    VincularLookupCodigo(EditContaCod, bbConta,
                         QStringLiteral("select coalesce(nullif(trim(conta_conta_contabil), ''), '-'), ") + textoConta + contas +
                             QStringLiteral(" and conta_id = :0"),
                         QStringLiteral("select conta_id as \"Cod_Sistema\", conta_conta_contabil as \"Cod_contabil\", ") + textoConta +
                             QStringLiteral(" as \"Descrição\", conta_codigo as \"codigo_conta\", gc_descricao as \"Grupo_descricao\", gc_codigo as \"Grupo_Codigo\"") +
                             contas + QStringLiteral(" and conta_descricao like :0 order by conta_descricao"),
                         {EditContaCodContab, EditContaDes});
    const TLookupFinanceiro centro = LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
    // The header and the apportionment panel use the same two cost centre queries, so a centre
    // accepted in one is accepted in the other.
    VincularLookupCodigo(EditCCCod, bbCC, centro.sqlDescricao, centro.sqlLista, {EditCCDes});
    VincularLookupCodigo(EditRatCCCod, bbRatCC, centro.sqlDescricao, centro.sqlLista, {EditRatCCDes});
    // installed after the lookups' own key handling, so they see Space first
    new TEspacoCodigoSistemaCprPag(EditParCod, bbPar, QStringLiteral("Codigo"));
    // Qt calls the event filter installed last first, which is why these must come after the
    // VincularLookupCodigo calls.
    new TEspacoCodigoSistemaCprPag(EditContaCod, bbConta, QStringLiteral("Sist."));
    new TEspacoCodigoSistemaCprPag(EditCCCod, bbCC, QStringLiteral("Sist."));
    // a code chosen in a list is a system code already: leaving the edit keeps it as it is
    for (auto [edit, botao] : {std::pair<QLineEdit *, QAbstractButton *>{EditParCod, bbPar}, {EditContaCod, bbConta}, {EditCCCod, bbCC}})
        connect(botao, &QAbstractButton::clicked, this, [this, edit = edit] {
            // Without this note SairCodigo would take the chosen code for a new entry. With the
            // button on "Cont.", a listed account 12 would be searched as accounting code 12 and
            // could turn into another account.
            if (!edit->text().trimmed().isEmpty()) m_codigoDescrito.insert(edit, edit->text().trimmed());
            else edit->setFocus();
        });
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCod, bbTC, cobranca.sqlDescricao, cobranca.sqlLista, {EditTCDes});
    VincularLookupCodigo(DBEditEmpCod, bbEmp, QStringLiteral("select pardes from emp join par on empparcod = :0 and empparcod = parcod"),
                         QStringLiteral("select empparcod as \"Código\", pardes as \"Razão\", parcnpjcpf as \"CNPJ\" from emp join par on empparcod = parcod"
                                        " and pardes like :0 order by pardes"),
                         {EditEmpDes});
    connect(EditParcela, &QLineEdit::editingFinished, this, &TFormCPRPag::SairParcela);
    VigiarQtdeParcelasTitulos(EditQtdePar, DBEdit8, [this] { return m_inserindo; });
    connect(DBGridCP, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (!m_editando || l < 0 || l >= m_titulo.parcelas.size()) return;
        // The row drawn at l is the instalment at index l. Clearing the remembered number matters:
        // double-clicking the same instalment again would otherwise look already answered, and
        // SairParcela would return at once.
        m_parcelaAoEntrar.clear();
        EditParcela->setText(QString::number(m_titulo.parcelas[l].numero));
        SairParcela();
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (!m_editando || l < 0 || l >= m_titulo.rateio.size()) return;
        // Same as for the instalments: a forgotten text lets SairRateio ask again about the same
        // cost centre.
        m_rateioAoEntrar.clear();
        EditRatCCCod->setText(QString::number(m_titulo.rateio[l].centroCusto));
        SairRateio();
    });
    connect(EditRatCCCod, &QLineEdit::editingFinished, this, &TFormCPRPag::SairRateio);
    // the apportionment grid: value and observation typed in the row; the value gives the
    // percentage of the title (rc_perc = rc_vl x 100 / cprvt)
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int l, int col) {
        // Only the value and observation columns lead back to the data; code and description are
        // display. The row index is also the index in m_titulo.rateio, which holds because
        // MostrarRateio draws the list in order.
        if (!m_editando || l < 0 || l >= m_titulo.rateio.size() || (col != 2 && col != 3)) return;
        auto &r = m_titulo.rateio[l];
        if (col == 2) r.valor = TextoParaValor(DBGrid1->item(l, 2)->text());
        else r.obs = DBGrid1->item(l, 3)->text();
        // every row's share follows its value, so the shares add up as the values do
        SeguirPercentuaisRateio(true);
        // The redraw puts the typed value in its two-decimal form and renews the totals. It does
        // not come back here, as MostrarRateio blocks the grid's signals.
        MostrarRateio();
    });
    // a new title value gives the shares in use their new size
    connect(DBEdit8, &QLineEdit::editingFinished, this, [this] {
        // The handler stops when no row has a share, since an apportionment made by value alone
        // does not depend on the title's total.
        if (!m_editando || !SeguirPercentuaisRateio(false)) return;
        MostrarRateio();
    });
    VigiarDataEmissaoTitulo(DBEdit6, {DBEdit4, DBEdit9, DBEdit5}, [this] { return m_inserindo; }, [this] { return m_titulo.lancamento.date(); });
    // The window opens in reading mode, with no title taken for editing.
    DefinirEdicao(false, false);
    LigarBotaoAjuda(this);
    resize(1200, 690);
}

void TFormCPRPag::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        // The key is consumed and the base class not called, so Escape during editing cancels the
        // edit and does nothing else.
        tecla = 0;
        if (!SimCadastroTitulos(QStringLiteral("Deseja realmente cancelar a alteração na conta?"))) return;
        // Editing ends before the reload because Carregar returns early when the read fails, which
        // would otherwise leave the form in editing mode. MostrarTitulo does not change the mode
        // at all, so the empty form needs this too.
        DefinirEdicao(false, false);
        if (m_titulo.codigo > 0) Carregar(m_titulo.empresa, m_titulo.codigo);
        else {
            // the emptied form holds no title, so no situation either
            m_titulo = TTituloPagar();
            m_titulo.situacao.clear();
            MostrarTitulo();
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCPRPag::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaCadastroTitulos([this] { return m_editando; }, [this] { return Gravar(); }, [this] { DefinirEdicao(false, false); })) {
        // caNone refuses the close, so the window stays with what was typed.
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// Applies one of three modes: (true, true) for a new title, (true, false) for a change, (false,
// false) for reading. It reads the code and the origin of m_titulo, so the title must be in place
// before the call; called earlier, the buttons would follow the previous title.
void TFormCPRPag::DefinirEdicao(bool editando, bool inserindo)
{
    m_editando = editando;
    m_inserindo = inserindo;
    // a title from an invoice or a CT-e keeps its header unless it is being inserted; the
    // company of a saved title (its key) stays as it is
    const bool cabecalho = inserindo || (editando && m_titulo.notaOrigem <= 0 && m_titulo.cteOrigem <= 0);
    // For a title from invoice 50 under change, partner, account, cost centre, value and invoice
    // number are locked, while series, complementary number, observation, instalments and
    // apportionment stay open.
    for (QLineEdit *e : {EditParCod, EditContaCod, EditCCCod, DBEdit8, DBEdit4}) e->setReadOnly(!cabecalho);
    for (QToolButton *b : {bbPar, bbSetaPar, bbSetaConta, bbSetaCC}) b->setEnabled(cabecalho);
    DBEditEmpCod->setReadOnly(!inserindo);
    bbEmp->setEnabled(inserindo);
    for (QToolButton *b : {bbConta, bbCC, bbTC, bbRatCC}) b->setEnabled(editando);
    for (QLineEdit *e : {DBEdit9, DBEdit5, DBMemoOBS, EditParcela, Edit2, EditTCCod, EditRatCCCod, EditRatVl, MemoRcObs}) e->setReadOnly(!editando);
    // The number of instalments can be typed only for a new title, as it drives GerarParcelas,
    // which replaces the whole list.
    EditQtdePar->setReadOnly(!inserindo);
    DBGrid1->setEditTriggers(editando ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit6, MEditVenc, MkEditComp, bbIncluirParcela, bbIncluirRateio, cbProvisionado})
        w->setEnabled(editando);
    DBRGCprSta->setEnabled(editando && m_autorizacao.podeAutorizar);
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && m_titulo.codigo > 0);
    tbExcluir->setEnabled(!editando && m_titulo.codigo > 0);
    tbBaixar->setEnabled(!editando && m_titulo.codigo > 0);
    tbGravar->setEnabled(editando);
    ToolButton3->setEnabled(!editando);
    // The privilege is looked up on each change of mode, and only if the first test fails. It
    // decides whether the button is seen at all, not merely enabled, and editing hides it from
    // approvers as well.
    const bool aprovador = EhUsuarioZorvane() ||
                           ExisteRegistro(QStringLiteral("select privmenuform from priv where privmenuform = 'formcpagaprov' and privusulogin = :0"),
                                          UsuarioLogado);
    tbAprovacaoContasAPagar->setVisible(!editando && aprovador);
}

void TFormCPRPag::SelecionarSituacao(const QString &situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("P") || s == QLatin1String("A")) {
        (s == QLatin1String("P") ? rbPendente : rbAprovado)->setChecked(true);
        return;
    }
    // an emptied form: neither situation
    for (QRadioButton *b : {rbPendente, rbAprovado}) {
        // Qt does not let the checked button of an exclusive group be unchecked directly.
        // Exclusivity is lifted for the moment of clearing and put back, so that a later choice
        // again excludes the other one.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

QString TFormCPRPag::SituacaoEscolhida() const
{
    // Without authorisation in use the group is hidden, and what it shows must not count: the
    // title is "A". With it in use, no button checked also reads as "A".
    if (!m_autorizacao.usaAutorizacao) return QStringLiteral("A");
    return rbPendente->isChecked() ? QStringLiteral("P") : QStringLiteral("A");
}

void TFormCPRPag::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const QString recusa = RecusaNovaContaPagar(m_autorizacao);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    m_titulo = TTituloPagar();
    m_titulo.empresa = EmpresaAtual;
    // The launch time comes from the database server, so stations with different clocks agree on
    // it; the issue date starts from the same moment.
    m_titulo.lancamento = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
    m_titulo.emissao = m_titulo.lancamento;
    m_titulo.situacao = SituacaoInicialContaPagar(m_autorizacao);
    m_titulo.carteira = ValorInteiro(SelecionarValor(QStringLiteral("select cartcod from carteiras order by cartcod limit 1")));
    // Kept apart from m_titulo so that the "Pendente" handler knows which situation to restore.
    m_situacaoCarregada = m_titulo.situacao;
    MostrarTitulo();
    DefinirEdicao(true, true);
    EditParCod->setFocus();
}

void TFormCPRPag::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo.codigo <= 0) return;
    try {
        // The statuses are read again at each click, so a document issued or settled since the
        // title was loaded is taken into account.
        switch (AcaoAlterarTituloPagar(m_titulo.empresa, m_titulo.codigo)) {
        case TAcaoAlterarCPag::Renegociar:
            if (SimCadastroTitulos(QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento.\r\n"
                                         "Deseja abrir a rotina Renegociação de Contas a Pagar para realizar a alteração?")))
            {
                // the title's documents: its party, its number, launched that day
                TPredefinicaoRenegociacao p;
                p.parceiro = m_titulo.parceiro;
                // The names cross over: what the title calls documento is the number under the
                // "N.Fiscal" label, and that is what the renegotiation window takes as notaFiscal.
                // Without a number it gets an empty text, not "0".
                p.notaFiscal = m_titulo.documento > 0 ? QString::number(m_titulo.documento) : QString();
                p.data = m_titulo.lancamento.date();
                AbrirRenegociacaoDocumentos(TLadoRenegociacao::Pagar, p);
            }
            return;
        case TAcaoAlterarCPag::JaBaixado:
            MostrarMensagem(MensagemDocumentoJaBaixado, tmAdvertencia);
            return;
        case TAcaoAlterarCPag::Editar:
            DefinirEdicao(true, false);
            return;
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

TTituloPagar TFormCPRPag::TituloDigitado() const
{
    // Starts from a copy, which carries along what has no edit of its own here: code, origin,
    // launch date, portfolio, instalments and apportionment. m_titulo itself is untouched, so a
    // refused save changes nothing in memory.
    TTituloPagar t = m_titulo;
    // The company is half of the title's key, so the typed one counts only for a new title; empty
    // or unreadable text keeps the company already set.
    if (m_inserindo && DBEditEmpCod->text().trimmed().toInt() > 0) t.empresa = DBEditEmpCod->text().trimmed().toInt();
    // toInt gives 0 for empty or non-numeric text, so "12a" becomes 0, the same as no code.
    t.parceiro = EditParCod->text().trimmed().toInt();
    t.conta = EditContaCod->text().trimmed().toInt();
    t.centroCusto = EditCCCod->text().trimmed().toInt();
    // Only the day is edited, so the issue time is set to midnight.
    t.emissao = QDateTime(DBEdit6->date(), QTime(0, 0));
    t.total = TextoParaValor(DBEdit8->text());
    // The "N.Fiscal" edit feeds documento, and the complementary number, which accepts text, feeds
    // notaFiscal.
    t.documento = DBEdit4->text().trimmed().toInt();
    t.serie = DBEdit9->text().trimmed();
    t.notaFiscal = DBEdit5->text().trimmed();
    t.obs = DBMemoOBS->text();
    t.situacao = SituacaoEscolhida();
    t.provisionado = cbProvisionado->isChecked();
    return t;
}

// The result tells the closing question whether the title was really saved: a missing right, a
// failed validation and an exception all give false and leave the form in editing mode.
bool TFormCPRPag::Gravar()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (!m_editando) return false;
    try {
        const TTituloPagar t = TituloDigitado();
        TGravacaoTituloPagar gravacao;
        if (!gravacao.Validar(t, SimCadastroTitulos)) return false;
        // The code must come from the save, as a new title has none before it.
        const int codigo = gravacao.Gravar(t, m_autorizacao);
        DefinirEdicao(false, false);
        // Reads back what was stored. The company is that of t and not of m_titulo, because a new
        // title may have been typed for another company.
        Carregar(t.empresa, codigo);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormCPRPag::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_titulo.codigo <= 0) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmExclusao) != mrYes) return;
    try {
        ExcluirTituloPagar(m_titulo.empresa, m_titulo.codigo);
        // The title row survives the removal, so it can be loaded again, now with its instalments
        // cancelled.
        Carregar(m_titulo.empresa, m_titulo.codigo);
    } catch (const Excecao &e) {
        // The refusal for settled instalments tells the user what to do first and is shown as
        // information; other errors are warnings. The two are told apart by text, so
        // ExcluirTituloPagar must throw that very constant.
        MostrarMensagem(e.mensagem(), e.mensagem() == MensagemExclusaoTituloPagarBaixado ? tmInformacao : tmAdvertencia);
    }
}

void TFormCPRPag::Baixar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo.codigo <= 0) return;
    try {
        switch (AcaoBaixarTituloPagar(m_titulo.empresa, m_titulo.codigo)) {
        case TAcaoBaixarCPag::Nada:
            // With no open or settled document there is nothing to offer, and the click ends
            // without a message.
            return;
        case TAcaoBaixarCPag::JaBaixado:
            MostrarMensagem(MensagemDocumentoJaBaixado, tmAdvertencia);
            return;
        case TAcaoBaixarCPag::Baixar:
            break;
        }
        if (!SimCadastroTitulos(QStringLiteral("Deseja abrir a rotina Baixa de Contas a Pagar para realizar a operação?"))) return;
        // by its key, so the user's right to the settlement window is checked
        if (!AbrirRotinaPorChave(QStringLiteral("formbaipag"))) return;
        TPredefinicaoBaixa p;
        p.lado = QStringLiteral("PAGAR");
        p.tipoData = 0;
        p.parceiro = m_titulo.parceiro;
        p.notaFiscal = m_titulo.documento > 0 ? QString::number(m_titulo.documento) : QString();
        // Both ends of the period get the launch day, so a title launched on 5 May opens the
        // settlement for 5 May to 5 May.
        p.de = p.ate = m_titulo.lancamento.date();
        AbrirBaixaTitulos(p);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRPag::Buscar()
{
    TFormCPagBusca busca(this);
    // The search runs modally and is read after it closes; cancelling, or accepting without a
    // title, leaves the current one on screen.
    if (busca.exec() == QDialog::Accepted && busca.TituloEscolhido() > 0) Carregar(busca.EmpresaEscolhida(), busca.TituloEscolhido());
}

void TFormCPRPag::AbrirAprovacao()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        AbrirRotinaPorChave(QStringLiteral("formcpagaprov"));
        // the title on screen is read again once approved there
        if (FormCpagAprov) {
            // The approval window may still be open from an earlier click. Dropping the old
            // connection first keeps a single handler; after three clicks the title would
            // otherwise be read three times for each approval.
            disconnect(FormCpagAprov, &TFormCpagAprov::Aprovados, this, nullptr);
            connect(FormCpagAprov, &TFormCpagAprov::Aprovados, this, [this] {
                // Looks at m_titulo when the signal arrives, so it reloads the title shown then.
                // During editing it does nothing, because a reload would discard what was typed.
                if (!m_editando && m_titulo.codigo > 0) Carregar(m_titulo.empresa, m_titulo.codigo);
            });
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRPag::Imprimir()
{
    ImprimirCadastroTitulos(tbImprimir, m_titulo.codigo > 0, [this] { ImprimirContaPagar(m_titulo.empresa, m_titulo.codigo); });
    tbImprimir->setEnabled(true);
}

void TFormCPRPag::Carregar(int empresa, int codigo)
{
    try {
        // When the read throws, the assignment does not happen: the earlier title stays in memory
        // and on screen, and the mode is not touched.
        m_titulo = CarregarTituloPagar(empresa, codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    m_situacaoCarregada = m_titulo.situacao;
    MostrarTitulo();
    DefinirEdicao(false, false);
}

void TFormCPRPag::MostrarTitulo()
{
    const TTituloPagar &t = m_titulo;
    // The code is padded to four digits: 37 shows as 0037, while 12345 is shown whole.
    PanelCodigo->setText(QStringLiteral(" Código => ") + (t.codigo > 0 ? QStringLiteral("%1").arg(t.codigo, 4, 10, QLatin1Char('0')) : QString()));
    static const QHash<QString, QString> dicas{{QStringLiteral("CPF"), QStringLiteral("Contas A Pagar de Fornecedor")},
                                               {QStringLiteral("CPC"), QStringLiteral("Contas A Pagar de Cliente")},
                                               {QStringLiteral("CPO"), QStringLiteral("Contas A Pagar Outras")}};
    DBEdit10->setText(t.tipo);
    DBEdit10->setToolTip(dicas.value(t.tipo));
    DBEditEmpCod->setText(t.empresa > 0 ? QString::number(t.empresa) : QString());
    // the names of company, partner, account and cost centre in one statement
    TConsulta q(QStringLiteral("select e.pardes as empresa, p.pardes as parceiro, p.parfan as fantasia, conta_descricao || coalesce(' (' || gc_descricao || ')', '') as conta,"
                               " cc_descricao from (select 1) x left join par e on e.parcod = :0 left join par p on p.parcod = :1"
                               " left join conta on conta_id = :2 left join grupo_conta on gc_id = conta_gc_id left join centro_custo on cc_id = :3"));
    // The query starts from a one-row source with left joins, so a row comes back even when a code
    // is 0 or not found, and the other names still appear. The values follow the order company,
    // partner, account, cost centre.
    q.definirParametros(QVariantList{t.empresa, t.parceiro, t.conta, t.centroCusto});
    q.abrir();
    EditEmpDes->setText(q.texto(QStringLiteral("empresa")));
    EditParCod->setText(t.parceiro > 0 ? QString::number(t.parceiro) : QString());
    EditParDes->setText(q.texto(QStringLiteral("parceiro")));
    EditParFan->setText(q.texto(QStringLiteral("fantasia")));
    EditContaCod->setText(t.conta > 0 ? QString::number(t.conta) : QString());
    EditContaDes->setText(q.texto(QStringLiteral("conta")));
    EditCCCod->setText(t.centroCusto > 0 ? QString::number(t.centroCusto) : QString());
    EditCCDes->setText(q.texto(QStringLiteral("cc_descricao")));
    DBEdit7->setText(t.lancamento.isValid() ? t.lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    // A date edit cannot be empty, so a title without an issue date shows today.
    DBEdit6->setDate(t.emissao.isValid() ? t.emissao.date() : QDate::currentDate());
    DBEdit8->setText(t.total > Decimal(0) ? t.total.paraTextoBR(2, false) : QString());
    DBEdit4->setText(t.documento > 0 ? QString::number(t.documento) : QString());
    DBEdit9->setText(t.serie);
    DBEdit5->setText(t.notaFiscal);
    DBMemoOBS->setText(t.obs);
    SelecionarSituacao(t.situacao);
    cbProvisionado->setChecked(t.provisionado);
    // For a saved title the number is counted in cprpg, whatever the instalments' status; for an
    // unsaved one it is the size of the list in memory.
    EditQtdePar->setText(t.codigo > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1"),
                                                                   QVariantList{t.empresa, t.codigo}))
                                      : QString::number(t.parcelas.size()));
    MostrarParcelas();
    MostrarRateio();
    LimparPaineis();
    // the codes shown are described already: leaving them unchanged looks nothing up
    for (QLineEdit *e : {EditParCod, EditContaCod, EditCCCod}) m_codigoDescrito.insert(e, e->text().trimmed());
}

void TFormCPRPag::MostrarParcelas()
{
    DBGridCP->setRowCount(0);
    QHash<int, QString> cobrancas;
    // Each charge type enters the hash once, so twelve instalments of type 3 ask for one
    // description. A type not found keeps its empty text, and its code still appears in the grid.
    for (const auto &p : m_titulo.parcelas) cobrancas.insert(p.cobranca, QString());
    if (!cobrancas.isEmpty()) {
        QList<int> codigos = cobrancas.keys();
        TConsulta q(QStringLiteral("select tccod, tcdes from tc where tccod = any(cast(:0 as integer[]))"));
        q.definirParametros(ArrayInteirosSQL(codigos));
        q.abrir();
        for (q.primeiro(); !q.eof(); q.proximo()) cobrancas[q.inteiro(QStringLiteral("tccod"))] = q.texto(QStringLiteral("tcdes"));
    }
    for (const auto &p : m_titulo.parcelas) {
        const int l = DBGridCP->rowCount();
        DBGridCP->insertRow(l);
        CelulaCprPag(DBGridCP, l, 0, p.status);
        CelulaCprPag(DBGridCP, l, 1, QString::number(p.numero));
        CelulaCprPag(DBGridCP, l, 2, p.valor.paraTextoBR(2));
        CelulaCprPag(DBGridCP, l, 3, QString::number(p.cobranca));
        CelulaCprPag(DBGridCP, l, 4, cobrancas.value(p.cobranca));
        CelulaCprPag(DBGridCP, l, 5, DataTextoCadastroTitulos(p.vencimento));
        CelulaCprPag(DBGridCP, l, 6, DataTextoCadastroTitulos(p.competencia));
    }
    // While inserting, the quantity follows the list, so adding a fourth instalment by hand turns
    // 3 into 4. For a saved title the number set by MostrarTitulo is left as it is.
    if (m_inserindo) EditQtdePar->setText(QString::number(m_titulo.parcelas.size()));
}

bool TFormCPRPag::SeguirPercentuaisRateio(bool sempre)
{
    // With sempre false, shares are recalculated only if some row already has one: rows entered by
    // value alone keep a share of zero. With sempre true, as after typing in the grid, they are
    // calculated in any case. The result says whether they were.
    const bool emUso = sempre || std::any_of(m_titulo.rateio.cbegin(), m_titulo.rateio.cend(), [](const TRateioPagar &r) { return !r.percentual.ehZero(); });
    if (!emUso) return false;
    // The total is read from the edit because m_titulo.total still holds the loaded value until
    // the title is saved. With 1000 there, a row of 250 has a share of 25.
    const Decimal total = TextoParaValor(DBEdit8->text());
    for (auto &r : m_titulo.rateio) r.percentual = PercentualRateioPagar(r.valor, total);
    return true;
}

void TFormCPRPag::MostrarRateio()
{
    // Filling cells and setting their flags both make the grid send cellChanged, whose handler
    // calls this method. The block lasts until the method ends and so covers the flags below as
    // well.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(0);
    Decimal percentual, valor;
    for (const auto &r : m_titulo.rateio) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        CelulaCprPag(DBGrid1, l, 0, QString::number(r.centroCusto));
        CelulaCprPag(DBGrid1, l, 1, ValorTexto(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), r.centroCusto)));
        CelulaCprPag(DBGrid1, l, 2, r.valor.paraTextoBR(2));
        CelulaCprPag(DBGrid1, l, 3, r.obs);
        percentual += r.percentual;
        valor += r.valor;
    }
    // value and observation typed in the grid while editing
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        for (int c : {2, 3})
            if (QTableWidgetItem *item = DBGrid1->item(l, c)) item->setFlags(m_editando ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    LblRateio->setText(percentual.paraTextoBR(2));
    LblValor->setText(valor.paraTextoBR(2));
}

void TFormCPRPag::LimparPaineis()
{
    for (QLineEdit *e : {EditParcela, Edit2, EditTCCod, EditTCDes, EditRatCCCod, EditRatCCDes, EditRatVl, MemoRcObs}) e->clear();
    // Forgetting the two remembered texts makes the next entry count as new, even when it is the
    // same number as before.
    m_parcelaAoEntrar.clear();
    m_rateioAoEntrar.clear();
    const QDate hoje = QDate::currentDate();
    MEditVenc->setDate(hoje);
    MkEditComp->setDate(hoje);
}

bool TFormCPRPag::IncluirParcela()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (!m_editando) return false;
    TParcelaPagar p;
    p.numero = EditParcela->text().trimmed().toInt();
    p.valor = TextoParaValor(Edit2->text());
    p.vencimento = p.vencimentoOriginal = MEditVenc->date();
    p.competencia = MkEditComp->date();
    p.cobranca = EditTCCod->text().trimmed().toInt();
    try {
        // A refusal comes in two forms: an exception carries the message to show, while false
        // returns without one and just puts the cursor back on the competence date.
        if (!ValidarParcelaPagar(p, HojeCadastroTitulos(), SimCadastroTitulos)) {
            MkEditComp->setFocus();
            return false;
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    bool existia = false;
    for (auto &atual : m_titulo.parcelas)
        if (atual.numero == p.numero) {
            // "B" is a settled instalment, which must stay as it was paid. The method leaves
            // before the list is touched, and the panel keeps what was typed.
            if (atual.status == QLatin1String("B")) {
                MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."), tmAdvertencia);
                return false;
            }
            // The typed instalment was built from scratch, so the status of the one it replaces is
            // carried over before the whole entry is overwritten.
            p.status = atual.status;
            atual = p;
            existia = true;
        }
    if (!existia) m_titulo.parcelas << p;
    // A new title's instalments have no stored keys yet, so they are renumbered freely. In a saved
    // title the number identifies the row, so the list is only sorted: adding 3 to 1, 2, 4 gives
    // 1, 2, 3, 4.
    if (m_inserindo) RenumerarParcelasPagar(m_titulo.parcelas);
    else std::stable_sort(m_titulo.parcelas.begin(), m_titulo.parcelas.end(), [](const auto &a, const auto &b) { return a.numero < b.numero; });
    MostrarParcelas();
    LimparPaineis();
    EditParcela->setFocus();
    return true;
}

bool TFormCPRPag::IncluirRateio()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (!m_editando) return false;
    if (EditRatCCCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Centro de Custo."), tmAdvertencia);
        return false;
    }
    if (EditRatVl->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o valor."), tmAdvertencia);
        return false;
    }
    // The share starts at zero and gets its value below, if the apportionment uses shares.
    const TRateioPagar r{EditRatCCCod->text().trimmed().toInt(), TextoParaValor(EditRatVl->text()), Decimal(0), MemoRcObs->text()};
    bool existia = false;
    for (auto &atual : m_titulo.rateio)
        if (atual.centroCusto == r.centroCusto) {
            // A cost centre appears once in the apportionment: entering it again replaces value
            // and observation and does not add to them. A row of 100 entered again with 30 becomes
            // 30.
            atual.valor = r.valor;
            atual.obs = r.obs;
            existia = true;
        }
    if (!existia) m_titulo.rateio << r;
    SeguirPercentuaisRateio(false);
    MostrarRateio();
    LimparPaineis();
    EditRatCCCod->setFocus();
    return true;
}

void TFormCPRPag::GerarParcelas()
{
    if (!m_inserindo) return;
    if (!exigirDireito(TDireito::Incluir)) return;
    const Decimal total = TextoParaValor(DBEdit8->text());
    // The total must be positive before the user is asked about due dates, as it is the amount to
    // be divided.
    if (total <= Decimal(0)) {
        DBEdit8->setText(QStringLiteral("0"));
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
        DBEdit8->setFocus();
        return;
    }
    const int quantidade = EditQtdePar->text().trimmed().toInt();
    // Zero, an empty edit and unreadable text all arrive here as 0 and empty the list, without
    // opening the question.
    if (quantidade <= 0) {
        m_titulo.parcelas.clear();
        MostrarParcelas();
        return;
    }
    try {
        const TDivisaoParcelas d = PerguntarDivisaoParcelas(this);
        // Giving up in the dialog keeps the instalments there were.
        if (!d.confirmado) return;
        // Replaces the whole list, including instalments added by hand. The assignment happens
        // only if the generation does not throw, so an error also keeps the earlier list.
        m_titulo.parcelas = GerarParcelasPagar(quantidade, total, d.primeiroVencimento, d.intervalo, d.mesmoDia, d.cobranca, DBEdit6->date());
        MostrarParcelas();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRPag::DescreverParceiro()
{
    EditParDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0 and parsit = 'A'"),
                                                   EditParCod->text().trimmed().toInt())));
}

void TFormCPRPag::DescreverConta()
{
    EditContaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0 and conta_status <> 'I'"
                                                                    " and conta_tipo not in ('R','E')"),
                                                     EditContaCod->text().trimmed().toInt())));
}

void TFormCPRPag::DescreverCentroCusto()
{
    EditCCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), EditCCCod->text().trimmed().toInt())));
}

void TFormCPRPag::SairRateio()
{
    const QString texto = EditRatCCCod->text().trimmed();
    // Qt sends editingFinished on Enter and again when the focus leaves; comparing with the text
    // last handled avoids asking twice about the same cost centre.
    if (!m_editando || texto.isEmpty() || texto == m_rateioAoEntrar) return;
    m_rateioAoEntrar = texto;
    int l = -1;
    for (int i = 0; i < m_titulo.rateio.size(); ++i)
        if (m_titulo.rateio[i].centroCusto == texto.toInt()) l = i;
    // A centre not yet in the list is a new row: nothing to ask, and the user goes on to the
    // value.
    if (l < 0) return;
    if (!exigirDireito(DireitoEdicao())) return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // A change only copies the row into the panel. The list keeps its old values until
        // IncluirRateio replaces the row with the same cost centre.
        const auto &r = m_titulo.rateio[l];
        EditRatCCCod->setText(QString::number(r.centroCusto));
        EditRatVl->setText(r.valor.paraTextoBR(2, false));
        MemoRcObs->setText(r.obs);
    } else if (resposta == QLatin1String("mrExcluir")) {
        m_titulo.rateio.removeAt(l);
        MostrarRateio();
        LimparPaineis();
    } else {
        LimparPaineis();
    }
}

void TFormCPRPag::SairParcela()
{
    const QString texto = EditParcela->text().trimmed();
    if (!m_editando || texto.isEmpty() || texto == m_parcelaAoEntrar) return;
    // Remembered before the question is asked, because the dialog takes the focus from the edit
    // and could bring editingFinished back here.
    m_parcelaAoEntrar = texto;
    int l = -1;
    for (int i = 0; i < m_titulo.parcelas.size(); ++i)
        if (m_titulo.parcelas[i].numero == texto.toInt()) l = i;
    if (l < 0) return;
    if (!exigirDireito(DireitoEdicao())) return;
    // The question is told whether the instalment is settled. No answer at all leaves the panel as
    // it is, while an answer other than change or removal clears it.
    const std::optional<QString> resposta = PerguntarParcelaExistenteTitulos(m_titulo.parcelas[l].status == QLatin1String("B"));
    if (!resposta) return;
    if (*resposta == QLatin1String("mrAlterar")) {
        const auto &p = m_titulo.parcelas[l];
        Edit2->setText(p.valor.paraTextoBR(2, false));
        MEditVenc->setDate(p.vencimento);
        // An instalment without a competence date offers its due date in its place.
        MkEditComp->setDate(p.competencia.isValid() ? p.competencia : p.vencimento);
        EditTCCod->setText(QString::number(p.cobranca));
        EditTCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca)));
    } else if (*resposta == QLatin1String("mrExcluir")) {
        m_titulo.parcelas.removeAt(l);
        // Removing 2 from 1, 2, 3 closes the gap in a new title; a saved one keeps 1 and 3, since
        // those numbers identify stored rows.
        if (m_inserindo) RenumerarParcelasPagar(m_titulo.parcelas);
        MostrarParcelas();
        LimparPaineis();
    } else {
        LimparPaineis();
    }
}

void TFormCPRPag::SairCodigo(QLineEdit *edit)
{
    const QString texto = edit->text().trimmed();
    // Compared with the text last described, so passing through the edit without a change costs no
    // query and cannot convert a code a second time.
    if (texto == m_codigoDescrito.value(edit)) return;
    const TConexaoServico conexao;
    // Three outcomes: -1 means no conversion was called for and the text is already a system code,
    // 0 means the typed code was not found, and above 0 is the system code found.
    int convertido = -1;
    if (edit == EditParCod && bbPar->text() == QLatin1String("CNPJ/CPF")) convertido = ParceiroPorCNPJCPF(conexao, texto);
    else if (edit == EditContaCod && bbConta->text() == QLatin1String("Cont.")) convertido = ContaPorCodigoContabil(conexao, texto);
    else if (edit == EditCCCod && bbCC->text() == QLatin1String("Cont.")) convertido = CentroCustoPorCodigo(conexao, texto);
    // With the button on "Cont.", an accounting code that belongs to account 15 is replaced by 15;
    // one not found empties the edit, and the lookup below is then skipped.
    if (convertido >= 0) edit->setText(convertido > 0 ? QString::number(convertido) : QString());
    if (!edit->text().trimmed().isEmpty()) {
        auto *lookup = edit->findChild<TCriadorLookup *>();
        // The lookup made by VincularLookupCodigo is found as a child of the edit. When its search
        // ends without a code, the edit is emptied so that no undescribed code stays in it.
        if (lookup && !lookup->Pesquisar(edit)) edit->clear();
    }
    // An empty code must not keep the name of the previous one, so the descriptions belonging to
    // this edit are cleared with it.
    if (edit->text().trimmed().isEmpty())
        for (QLineEdit *d : edit == EditParCod ? QList<QLineEdit *>{EditParDes, EditParFan} : edit == EditContaCod ? QList<QLineEdit *>{EditContaCodContab, EditContaDes}
                                                                                                                     : QList<QLineEdit *>{EditCCDes})
            d->clear();
    // Stores the final text, after conversion and search. With "Cont." still on the button,
    // leaving the edit again with 15 in it is no change, so 15 is not searched as an accounting
    // code.
    m_codigoDescrito.insert(edit, edit->text().trimmed());
}
