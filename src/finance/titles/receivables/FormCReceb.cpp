/*
 * Shows the receivable titles that match a filter in a read-only grid, lets the user mark rows,
 * and opens the windows that create, renegotiate or settle titles. The controls are read into a
 * TFiltroCReceb, a query is built from it, and a worker thread runs that query; when it ends, the
 * result goes into the table model, which also holds the marks. Only one selection runs at a time:
 * a request made meanwhile is remembered and run once afterwards. The renegotiate and settle
 * buttons follow the situation of the last selection started and whether it succeeded, so the
 * enabling step has to run after each result. Settling works on the marked rows, renegotiating on
 * the current row.
 */
#include "finance/titles/receivables/FormCReceb.h"

#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/search/EscolhaSimples.h"

#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/receivables/FormBaixaCReceb.h"
#include "finance/titles/receivables/FormCRecebCad.h"
#include "finance/titles/receivables/ThreadSelecionar.h"
#include "framework/calendar/FramePainelMeses.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/forms/PainelResizer.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

// The rows of the list with their marks; read-only but for the mark.
class TModeloCReceb : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The order is the column order on screen and also the index into the header titles. A new
    // column needs its place before NumCol, a title at the same position and a case in data().
    enum { ColChk, ColCod, ColTipo, ColSta, ColNum, ColTctdoc, ColTc, ColVenc, ColValor, ColRazao, ColPag, NumCol };

    // Read directly by the form, for the marks, the partner and the totals. Changes go through
    // definir or marcar so that the view is told of them.
    TResultadoCReceb resultado;

    // Replaces the whole list. The reset makes the view drop its current row, and the marks go
    // with the old rows because they are stored in them.
    void definir(TResultadoCReceb r)
    {
        beginResetModel();
        resultado = std::move(r);
        endResetModel();
    }
    // Sets one mark and ignores a row outside the list. Only the mark's cell is announced; the
    // header also depends on the marks, so the caller announces that itself, once, even after
    // changing many rows.
    void marcar(int linha, bool marcado)
    {
        if (linha < 0 || linha >= resultado.linhas.size()) return;
        resultado.linhas[linha].marcado = marcado;
        emit dataChanged(index(linha, ColChk), index(linha, ColChk));
    }
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(resultado.linhas.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : NumCol; }
    QVariant headerData(int s, Qt::Orientation o, int papel) const override
    {
        if (o != Qt::Horizontal || papel != Qt::DisplayRole) return {};
        static const char *const titulos[] = {"", "Código", "Tipo", "Status", "Documento", "Tipo Cobrança", "Código Cobrança",
                                              "Dt. Venc", "Valor", "Razão", "Dt. Pag."};
        // The header of the mark column works as a "select all" box: X only when there is at least
        // one row and all are marked. It is worked out from the rows at each request, so no
        // separate flag can get out of step.
        if (s == ColChk) {
            bool todos = !resultado.linhas.isEmpty();
            for (const auto &l : resultado.linhas) todos = todos && l.marcado;
            return todos ? QStringLiteral("X") : QStringLiteral(" ");
        }
        return QString::fromUtf8(titulos[s]);
    }
    QVariant data(const QModelIndex &i, int papel) const override
    {
        if (!i.isValid()) return {};
        const TLinhaCReceb &l = resultado.linhas.at(i.row());
        // The colour depends on the status of the row, not on the column, and matches the legend
        // built in the constructor. Any other status keeps the default text colour, the black of
        // "Aguardando Baixa".
        if (papel == Qt::ForegroundRole) {
            if (l.status == QLatin1String("AN")) return QColor(Qt::blue);
            if (l.status == QLatin1String("DR")) return QColor(Qt::red);
            if (l.status == QLatin1String("AC")) return QColor(Qt::darkGreen);
            return {};
        }
        if (papel == Qt::TextAlignmentRole && i.column() == ColValor) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (papel != Qt::DisplayRole) return {};
        // Hides the method of the same name inside this function, so data(l.vencimento) below
        // formats a date. An invalid date, such as that of a title without payment, gives an empty
        // cell.
        const auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
        switch (i.column()) {
        case ColChk: return l.marcado ? QStringLiteral("X") : QString();
        case ColCod: return l.codigo;
        case ColTipo: return l.tipo;
        case ColSta: return l.status;
        case ColNum: return l.numero;
        case ColTctdoc: return l.tctdoc;
        case ColTc: return l.cobranca;
        case ColVenc: return data(l.vencimento);
        case ColValor: return l.valor.paraTextoBR(2);
        case ColRazao: return l.razao;
        case ColPag: return data(l.pagamento);
        }
        return {};
    }
};

namespace {

// A width of 0 leaves the edit free to grow with its layout; a positive one is a maximum.
QLineEdit *EditCReceb(const QString &nome, QWidget *pai, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

QDateEdit *DataCReceb(const QString &nome, QWidget *pai)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Empty or blank text gives no value at all, so a limit left open stays distinct from a limit of
// zero.
std::optional<Decimal> DecimalOpcionalCReceb(const QLineEdit *e)
{
    if (e->text().trimmed().isEmpty()) return std::nullopt;
    return TextoParaValor(e->text());
}

// Text that is empty, not a number or too large for an int gives no value. A typed 0 is kept as 0,
// which a plain toInt could not tell apart from an empty edit.
std::optional<int> InteiroOpcionalCReceb(const QLineEdit *e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// Builds the controls first, then sets the starting period, and connects the signals last. With
// that order, filling the combo boxes and setting the dates does not start a selection while the
// window is being built.
TFormCReceb::TFormCReceb(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCReceb"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *cabecalho = new QLabel(QStringLiteral("CONTAS A RECEBER [V15.07.17.01]"), corpo());
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);

    // situation and period
    auto *topo = new QHBoxLayout;
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), corpo());
    auto *ls = new QVBoxLayout(situacao);
    cbStatus = new QComboBox(situacao);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    // Filtro casts the index of this list straight to TSituacaoCReceb, so the items have to stay
    // in the order of that enumeration.
    cbStatus->addItems({QStringLiteral("Em aberto"), QStringLiteral("Vencidos"), QStringLiteral("A vencer"), QStringLiteral("Antecipados"),
                        QStringLiteral("Recebidos"), QStringLiteral("Todos")});
    ls->addWidget(cbStatus);
    topo->addWidget(situacao);
    auto *periodo = new QGroupBox(QStringLiteral("Período"), corpo());
    auto *lp = new QGridLayout(periodo);
    DTP1Ab = DataCReceb(QStringLiteral("DTP1Ab"), periodo);
    DTP2Ab = DataCReceb(QStringLiteral("DTP2Ab"), periodo);
    CBQData = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CBQData->setObjectName(QStringLiteral("CBQData"));
    CBData = new QComboBox(periodo);
    CBData->setObjectName(QStringLiteral("CBData"));
    // The position is what the filter receives as tipoData: 0 for the due date, 1 for the entry
    // date.
    CBData->addItems({QStringLiteral("Dt.Venc."), QStringLiteral("Dt.Lanc.")});
    lp->addWidget(CBData, 0, 0);
    lp->addWidget(DTP1Ab, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("a"), periodo), 0, 2);
    lp->addWidget(DTP2Ab, 0, 3);
    lp->addWidget(CBQData, 0, 4);
    FramePainelMeses1 = new TFramePainelMeses(periodo);
    FramePainelMeses1->setObjectName(QStringLiteral("FramePainelMeses1"));
    lp->addWidget(FramePainelMeses1, 1, 0, 1, 5);
    topo->addWidget(periodo, 1);
    auto *legenda = new QGroupBox(QStringLiteral("Legenda - Situação:"), corpo());
    auto *ll = new QVBoxLayout(legenda);
    for (const auto &[texto, cor] : {std::pair{"Aguardando Baixa", "black"}, std::pair{"Aguardando Compensação", "green"},
                                     std::pair{"Devolvidos Reapresentáveis", "red"}, std::pair{"Antecipados", "blue"}}) {
        auto *rotulo = new QLabel(QStringLiteral("<span style='color:%1'>&#9632;</span> %2").arg(QString::fromLatin1(cor), QString::fromUtf8(texto)), legenda);
        ll->addWidget(rotulo);
    }
    topo->addWidget(legenda);
    layout->addLayout(topo);

    // advanced filter
    GroupBoxBusca = new QGroupBox(QStringLiteral("Busca avançada ( Ctrl + F )"), corpo());
    GroupBoxBusca->setObjectName(QStringLiteral("GroupBoxBusca"));
    auto *lb = new QGridLayout(GroupBoxBusca);
    int linha = 0, coluna = 0;
    // Places a label and its control in the next two grid columns, four pairs to a row. The fifth
    // field, "Obs", finds coluna at 8 already turned back to 0 and starts row 1. The order of the
    // calls below is therefore the layout, and keeps each "de" beside its "até".
    const auto campo = [&](const char *rotulo, QWidget *w) {
        lb->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupBoxBusca), linha, coluna);
        lb->addWidget(w, linha, coluna + 1);
        coluna += 2;
        if (coluna >= 8) {
            coluna = 0;
            ++linha;
        }
    };
    EditNF = EditCReceb(QStringLiteral("EditNF"), GroupBoxBusca);
    // Lets digits only, or nothing, be typed.
    EditNF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EditNF));
    EditDoc = EditCReceb(QStringLiteral("EditDoc"), GroupBoxBusca);
    EditNN = EditCReceb(QStringLiteral("EditNN"), GroupBoxBusca);
    EditArqRemessa = EditCReceb(QStringLiteral("EditArqRemessa"), GroupBoxBusca);
    EditObs = EditCReceb(QStringLiteral("EditObs"), GroupBoxBusca);
    EditObsBoleto = EditCReceb(QStringLiteral("EditObsBoleto"), GroupBoxBusca);
    for (QLineEdit *e : {EditDoc, EditNN, EditArqRemessa, EditObs, EditObsBoleto}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    EditVlMin = EditCReceb(QStringLiteral("EditVlMin"), GroupBoxBusca, 90);
    EditVlMax = EditCReceb(QStringLiteral("EditVlMax"), GroupBoxBusca, 90);
    EditDiasMin = EditCReceb(QStringLiteral("EditDiasMin"), GroupBoxBusca, 60);
    EditDiasMax = EditCReceb(QStringLiteral("EditDiasMax"), GroupBoxBusca, 60);
    for (QLineEdit *e : {EditDiasMin, EditDiasMax}) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    EditTC = EditCReceb(QStringLiteral("EditTC"), GroupBoxBusca, 70);
    EditConta = EditCReceb(QStringLiteral("EditConta"), GroupBoxBusca, 70);
    EditParCod = EditCReceb(QStringLiteral("EditParCod"), GroupBoxBusca, 70);
    editCart = EditCReceb(QStringLiteral("editCart"), GroupBoxBusca, 70);
    EditRca = EditCReceb(QStringLiteral("EditRca"), GroupBoxBusca, 70);
    EditRota = EditCReceb(QStringLiteral("EditRota"), GroupBoxBusca, 70);
    EditMun = EditCReceb(QStringLiteral("EditMun"), GroupBoxBusca, 70);
    EditGrupo = EditCReceb(QStringLiteral("EditGrupo"), GroupBoxBusca, 70);
    EditLoc = EditCReceb(QStringLiteral("EditLoc"), GroupBoxBusca, 70);
    ComboBoxParceiro = new QComboBox(GroupBoxBusca);
    ComboBoxParceiro->setObjectName(QStringLiteral("ComboBoxParceiro"));
    ComboBoxParceiro->addItems({QStringLiteral("Todos"), QStringLiteral("Fornecedores"), QStringLiteral("Clientes")});
    ComboBoxTc = new QComboBox(GroupBoxBusca);
    ComboBoxTc->setObjectName(QStringLiteral("ComboBoxTc"));
    ComboBoxTc->addItem(QStringLiteral("Todos"));
    campo("N.Fiscal", EditNF);
    campo("Doc/Cheque", EditDoc);
    campo("N.Número", EditNN);
    campo("Arq. remessa", EditArqRemessa);
    campo("Obs", EditObs);
    campo("Obs. Boleto", EditObsBoleto);
    campo("Valor Nota Fiscal de", EditVlMin);
    campo("até", EditVlMax);
    campo("Dias Atraso de", EditDiasMin);
    campo("até", EditDiasMax);
    // the nine code filters: the code, its list (button or a space) and its description
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    const TLookupFinanceiro carteira = LookupFinanCarteira();
    const QString contaTexto = QStringLiteral("cast(conta_descricao || ' (' || coalesce(gc_descricao, '') || ') - ' || case when conta_tipo in ('R','E')"
                                              " then 'Credito' else 'Debito' end as varchar(254))");
    // Shared by the description query and the list query, so an account that the list leaves out
    // is not described when its code is typed either.
    const QString contas = QStringLiteral(" from conta left join grupo_conta on gc_id = conta_gc_id where (conta_status <> 'I') and (conta_tipo in ('R','E'))");
    // One entry per code filter. The button and the description are pointers to the form's members
    // because the loop below creates those widgets and stores them there. In the queries written
    // out here, :0 is the code in the first and the text compared with like in the second. A
    // salesperson is identified by partner code, since rca holds no name and is joined to par.
    const struct {
        const char *rotulo;
        QLineEdit *codigo;
        QToolButton **botao;
        QLineEdit **descricao;
        const char *nomeBotao, *nomeDescricao;
        QString sqlDescricao, sqlLista;
    } codigos[] = {
        {"Tipo de Cobrança", EditTC, &bbTC, &EditTCDes, "bbTC", "EditTCDes", cobranca.sqlDescricao, cobranca.sqlLista},
        {"Conta", EditConta, &bbConta, &EditContaDes, "bbConta", "EditContaDes",
         QStringLiteral("select ") + contaTexto + contas + QStringLiteral(" and conta_id = :0"),
         QStringLiteral("select conta_id as \"Código\", ") + contaTexto + QStringLiteral(" as \"Descrição\", conta_codigo as \"Conta\", gc_descricao as \"Grupo\"") +
             contas + QStringLiteral(" and conta_descricao like :0 order by conta_descricao")},
        {"Parceiro", EditParCod, &bbPar, &EditParDes, "bbPar", "EditParDes", QStringLiteral("select pardes from par where parcod = :0"),
         QStringLiteral("select parcod as \"Código\", pardes as \"Razao\", parfan as \"Fantasia\" from par where pardes like :0 order by pardes")},
        {"Carteira", editCart, &bbCart, &EditCartDes, "bbCart", "EditCartDes", carteira.sqlDescricao, carteira.sqlLista},
        {"Vendedor", EditRca, &bbRca, &EditRcaDes, "bbRca", "EditRcaDes",
         QStringLiteral("select pardes as Descricao from rca join par on rcaparcod = :0 and rcaparcod = parcod"),
         QStringLiteral("select rcaparcod, pardes as \"Descricao\" from rca join par on pardes like :0 and rcaparcod = parcod order by pardes")},
        {"Rota", EditRota, &bbRota, &EditRotaDes, "bbRota", "EditRotaDes", QStringLiteral("select rotades from rota where rotacod = :0"),
         QStringLiteral("select rotacod as \"Código\", rotades as \"Descricao\" from rota where rotades like :0 order by rotades")},
        {"Município", EditMun, &bbMun, &EditMunDes, "bbMun", "EditMunDes", QStringLiteral("select mundes from mun where muncod = :0"),
         QStringLiteral("select muncod as \"Código\", mundes as \"Descricao\", munufsigla as \"UF\" from mun where mundes like :0 order by mundes")},
        {"Grupo", EditGrupo, &bbGrupo, &EditGrupoDes, "bbGrupo", "EditGrupoDes", QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0"),
         QStringLiteral("select cg_codigo as \"Código\", cg_descricao as \"Descricao\" from cliente_grupo where cg_descricao like :0 order by cg_descricao")},
        {"Localidade", EditLoc, &bbLoc, &EditLocDes, "bbLoc", "EditLocDes", QStringLiteral("select locdes from loc where loccod = :0"),
         QStringLiteral("select loccod as \"Código\", locdes as \"Descricao\" from loc where locdes like :0 order by locdes")},
    };
    for (const auto &c : codigos) {
        auto *celula = new QWidget(GroupBoxBusca);
        auto *h = new QHBoxLayout(celula);
        h->setContentsMargins(0, 0, 0, 0);
        *c.botao = new QToolButton(celula);
        (*c.botao)->setObjectName(QString::fromLatin1(c.nomeBotao));
        (*c.botao)->setText(QStringLiteral("..."));
        *c.descricao = new QLineEdit(celula);
        (*c.descricao)->setObjectName(QString::fromLatin1(c.nomeDescricao));
        (*c.descricao)->setReadOnly(true);
        // The code edit was created as a child of the group box; it moves into the cell so that
        // code, button and description take a single grid position.
        c.codigo->setParent(celula);
        h->addWidget(c.codigo);
        h->addWidget(*c.botao);
        h->addWidget(*c.descricao, 1);
        campo(c.rotulo, celula);
        // Needs the button and the description to exist already, so it comes last in the loop.
        VincularLookupCodigo(c.codigo, *c.botao, c.sqlDescricao, c.sqlLista, {*c.descricao});
    }
    campo("Tipo de Parceiros", ComboBoxParceiro);
    campo("Cobrança", ComboBoxTc);
    layout->addWidget(GroupBoxBusca);
    m_resizer = new TPainelResizer(GroupBoxBusca, 12, 260);

    auto *acoes = new QHBoxLayout;
    FrameEditBusca1 = new TFrameEditBusca(corpo());
    FrameEditBusca1->setObjectName(QStringLiteral("FrameEditBusca1"));
    acoes->addWidget(FrameEditBusca1, 1);
    const auto botao = [this, acoes](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QString::fromLatin1(nome));
        acoes->addWidget(b);
        return b;
    };
    bbNovo = botao("bbNovo", "Novo (F1)");
    bbSelecionar = botao("bbSelecionar", "Selecionar (F2)");
    bbRenegociar = botao("bbRenegociar", "Renegociar (F3)");
    bbBaixar = botao("bbBaixar", "Baixar (F4)");
    layout->addLayout(acoes);

    DBGridDocAb = new QTableView(corpo());
    DBGridDocAb->setObjectName(QStringLiteral("DBGridDocAb"));
    DBGridDocAb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridDocAb->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridDocAb->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridDocAb->verticalHeader()->hide();
    // Owned by the grid, so the form does not delete it.
    m_modelo = new TModeloCReceb(DBGridDocAb);
    DBGridDocAb->setModel(m_modelo);
    DBGridDocAb->setColumnWidth(TModeloCReceb::ColChk, 24);
    DBGridDocAb->horizontalHeader()->setSectionResizeMode(TModeloCReceb::ColRazao, QHeaderView::Stretch);
    layout->addWidget(DBGridDocAb, 1);
    PanelSumarioAb = new QLabel(QStringLiteral("Qt.Títulos: 00              Total: 00,00"), corpo());
    PanelSumarioAb->setObjectName(QStringLiteral("PanelSumarioAb"));
    layout->addWidget(PanelSumarioAb);

    // the month of the server's date; no selection until the user asks
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    FramePainelMeses1->DefinirData(hoje);
    // First to last day of the current month: for 10/02/2024 the period is 01/02/2024 to
    // 29/02/2024.
    DTP1Ab->setDate(QDate(hoje.year(), hoje.month(), 1));
    DTP2Ab->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Assigned after the panel has received its date, so that placing it on the current month
    // cannot reach AoEscolherMes.
    FramePainelMeses1->AoMudarPeriodo = [this](const QDate &i, const QDate &f) { AoEscolherMes(i, f); };

    // The situation and the two dates select again as soon as they change. The date type,
    // "Qualquer Data" and the advanced filters have no such connection and are read at the next
    // selection.
    connect(cbStatus, &QComboBox::currentIndexChanged, this, &TFormCReceb::Selecionar);
    connect(DTP1Ab, &QDateEdit::dateChanged, this, &TFormCReceb::Selecionar);
    connect(DTP2Ab, &QDateEdit::dateChanged, this, &TFormCReceb::Selecionar);
    connect(bbSelecionar, &QPushButton::clicked, this, &TFormCReceb::Selecionar);
    protegerAcao(bbNovo, TDireito::Incluir);
    protegerAcao(bbRenegociar, TDireito::Alterar);
    protegerAcao(bbBaixar, TDireito::Alterar);
    connect(bbNovo, &QPushButton::clicked, this, &TFormCReceb::bbNovoClick);
    connect(bbRenegociar, &QPushButton::clicked, this, &TFormCReceb::bbRenegociarClick);
    connect(bbBaixar, &QPushButton::clicked, this, &TFormCReceb::bbBaixarClick);
    // A double click on any column toggles the mark of that row, while in the header only the mark
    // column reacts.
    connect(DBGridDocAb, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { MarcarLinha(i.row()); });
    connect(DBGridDocAb->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s == TModeloCReceb::ColChk) MarcarTodos();
    });
    definirKeyPreview(true);
    // Touches the buttons, the search frame and the month panel, so it can only run once all of
    // them have been created.
    HabilitarControles(true);
    resize(1280, 690);
}

// The window can be closed while a selection is running. The thread has no parent, so it is
// deleted here, and only after it has ended, because destroying a running QThread aborts the
// program. Closing therefore waits for the query to finish. Disconnecting first keeps the end of
// the thread from calling a form that is being destroyed.
TFormCReceb::~TFormCReceb()
{
    if (m_thread) {
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

const TResultadoCReceb &TFormCReceb::Resultado() const { return m_modelo->resultado; }

// Takes a copy of the controls at this moment; later typing does not affect a selection already
// started. Code edits that are empty or not numeric become 0, whereas the value and day limits
// become empty optionals.
TFiltroCReceb TFormCReceb::Filtro() const
{
    TFiltroCReceb f;
    f.empresa = EmpresaAtual;
    // A combo box without a selection has index -1; qMax turns that into the first situation.
    f.situacao = static_cast<TSituacaoCReceb>(qMax(0, cbStatus->currentIndex()));
    f.qualquerData = CBQData->isChecked();
    f.tipoData = CBData->currentIndex();
    f.de = DTP1Ab->date();
    f.ate = DTP2Ab->date();
    f.notaFiscal = EditNF->text();
    f.documento = EditDoc->text();
    f.nossoNumero = EditNN->text();
    f.arqRemessa = EditArqRemessa->text();
    f.obs = EditObs->text();
    f.obsBoleto = EditObsBoleto->text();
    f.valorMin = DecimalOpcionalCReceb(EditVlMin);
    f.valorMax = DecimalOpcionalCReceb(EditVlMax);
    f.diasMin = InteiroOpcionalCReceb(EditDiasMin);
    f.diasMax = InteiroOpcionalCReceb(EditDiasMax);
    f.cobranca = EditTC->text().toInt();
    f.conta = EditConta->text().toInt();
    f.parceiro = EditParCod->text().toInt();
    f.carteira = editCart->text().toInt();
    f.vendedor = EditRca->text().toInt();
    f.rota = EditRota->text().toInt();
    f.municipio = EditMun->text().toInt();
    f.grupo = EditGrupo->text().toInt();
    f.localidade = EditLoc->text().toInt();
    f.tipoParceiro = ComboBoxParceiro->currentIndex();
    if (ComboBoxTc->currentIndex() > 0) f.tctdoc = ComboBoxTc->currentText();
    f.busca = FrameEditBusca1->TextoBusca();
    return f;
}

// Starts a selection in the background. The combo boxes and dates stay enabled while it runs, so
// this can be called again before it ends: the call then only sets m_pendente. Three changes
// during one run lead to a single further selection, which reads the filter as it stands by then.
void TFormCReceb::Selecionar()
{
    if (m_thread) {
        m_pendente = true;
        return;
    }
    m_pendente = false;
    HabilitarControles(false);
    const TFiltroCReceb filtro = Filtro();
    // Keeps the situation that was queried. The combo box may show another one by the time the
    // result arrives, and the buttons must follow the rows in the grid.
    m_situacaoSelecionada = filtro.situacao;
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    // The widgets are read and the query is built here, in the interface thread. The worker
    // receives the query and the connection parameters, not the main database object. Without a
    // parent, the thread belongs to this form until AoTerminarSelecao or the destructor deletes
    // it.
    m_thread = new TThreadSelecionar(MontarConsultaCReceb(filtro), principal->parametrosAtuais(), nullptr);
    // Queued, so that the result is handled in the interface thread, where the model and the
    // widgets may be changed.
    connect(m_thread, &QThread::finished, this, &TFormCReceb::AoTerminarSelecao, Qt::QueuedConnection);
    m_thread->start();
}

// Receives the end of the thread, successful or not. On an error the old rows are removed, so that
// the grid does not show titles of an earlier filter, and m_aberta becomes false, which keeps
// renegotiating and settling disabled.
void TFormCReceb::AoTerminarSelecao()
{
    TThreadSelecionar *t = m_thread;
    // Cleared at the start so that the call to Selecionar at the end finds no thread and can start
    // a new one.
    m_thread = nullptr;
    if (!t) return;
    // The finished signal is emitted just before the thread really stops; waiting makes the delete
    // below valid.
    t->wait();
    const QString erro = t->Erro();
    if (erro.isEmpty()) {
        m_modelo->definir(t->Resultado());
        m_aberta = true;
    } else {
        m_modelo->definir({});
        m_aberta = false;
    }
    delete t;
    PanelSumarioAb->setText(TextoSumarioCReceb(m_modelo->resultado.quantidade(), m_modelo->resultado.total));
    HabilitarControles(true);
    if (!erro.isEmpty()) MostrarMensagem(QStringLiteral("Não foi possível selecionar os documentos.\r\n") + erro, tmAdvertencia);
    emit selecaoConcluida();
    // Last, because it disables the controls again and replaces the state that the steps above
    // have just shown.
    if (m_pendente) Selecionar();
}

// Switches the controls off during a selection and on after it. Renegotiating and settling also
// need an open list and a situation that permits them, so passing true does not always enable
// them.
void TFormCReceb::HabilitarControles(bool habilitar)
{
    bbSelecionar->setEnabled(habilitar);
    FrameEditBusca1->EditBusca->setEnabled(habilitar);
    FramePainelMeses1->Habilitar(habilitar);
    bbNovo->setEnabled(habilitar);
    bbRenegociar->setEnabled(habilitar && m_aberta && PermiteRenegociarCReceb(m_situacaoSelecionada));
    bbBaixar->setEnabled(habilitar && m_aberta && PermiteBaixarCReceb(m_situacaoSelecionada));
}

void TFormCReceb::AoEscolherMes(const QDate &inicio, const QDate &fim)
{
    {
        // Without the blockers each setDate would start a selection. Going from July to August,
        // the first would run from 01/08 to 31/07 and the second would wait behind it. The block
        // ends before Selecionar, so the two changes give one selection.
        const QSignalBlocker b1(DTP1Ab), b2(DTP2Ab);
        DTP1Ab->setDate(inicio);
        DTP2Ab->setDate(fim);
    }
    Selecionar();
}

// Toggles the mark of a row. A row of -1, which an invalid index gives, is ignored.
void TFormCReceb::MarcarLinha(int linha)
{
    if (linha < 0 || linha >= m_modelo->resultado.linhas.size()) return;
    m_modelo->marcar(linha, !m_modelo->resultado.linhas.at(linha).marcado);
    // The X in the header may appear or vanish with this one mark, so it has to be read again.
    emit m_modelo->headerDataChanged(Qt::Horizontal, 0, 0);
}

// Marks every row unless all are marked already, in which case it clears them. With one of three
// rows marked, the first click marks all three and the second clears them. The state is worked out
// before the loop because the loop changes it.
void TFormCReceb::MarcarTodos()
{
    bool todos = !m_modelo->resultado.linhas.isEmpty();
    for (const auto &l : m_modelo->resultado.linhas) todos = todos && l.marcado;
    for (int i = 0; i < m_modelo->resultado.linhas.size(); ++i) m_modelo->marcar(i, !todos);
    emit m_modelo->headerDataChanged(Qt::Horizontal, 0, 0);
}

// The codes of the marked rows in list order, separated by commas, such as 12,15,20; empty when
// nothing is marked, which bbBaixarClick uses as its test.
QString TFormCReceb::DocumentosMarcados() const
{
    QStringList codigos;
    for (const auto &l : m_modelo->resultado.linhas)
        if (l.marcado) codigos << QString::number(l.codigo);
    return codigos.join(u',');
}

void TFormCReceb::bbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // A disabled button emits no click, so this matters for a call that does not come from the
    // button.
    if (!bbNovo->isEnabled()) return;
    AbrirFormulario<TFormCRecebCad>();
}

void TFormCReceb::bbRenegociarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!bbRenegociar->isEnabled()) return;
    const QModelIndex atual = DBGridDocAb->currentIndex();
    // Takes the partner of the current row, whatever is marked. With no current row, as after a
    // new selection, the partner is 0.
    const int parceiro = atual.isValid() ? m_modelo->resultado.linhas.at(atual.row()).parceiro : 0;
    AbrirRenegociacaoDocumentos(TLadoRenegociacao::Receber, parceiro);
}

void TFormCReceb::bbBaixarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // Besides the disabled button, a settlement window that already exists makes this return
    // without a message.
    if (!bbBaixar->isEnabled() || FormBaixaCReceb) return;
    const QString codigos = DocumentosMarcados();
    if (codigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documentos."), tmAdvertencia);
        return;
    }
    bool baixou = false;
    {
        // Lives in its own block so that the window is destroyed before the list is selected
        // again; baixou is declared outside to carry the answer out. The list is read again only
        // when something was settled, so cancelling keeps the rows and their marks.
        TFormBaixaCReceb janela(this);
        janela.CarregarDocumentos(codigos);
        janela.exec();
        baixou = janela.BaixaRealizada();
    }
    if (baixou) Selecionar();
}

void TFormCReceb::AlternarBuscaAvancada()
{
    // The charge types are read once, at the first toggle, so opening the window does not pay for
    // the query. Types added later appear only in a new window.
    if (!m_tiposCarregados) {
        m_tiposCarregados = true;
        TConsulta q(QStringLiteral("select distinct(tctdoc) as tctdoc from tc where tctdoc is not null order by tctdoc"));
        q.abrir();
        for (q.primeiro(); !q.eof(); q.proximo()) ComboBoxTc->addItem(q.texto(QStringLiteral("tctdoc")));
        ComboBoxTc->setCurrentIndex(0);
    }
    m_resizer->Alternar();
}

// Setting tecla to 0 marks the key as used. Keys that no case here takes go on to the base form.
void TFormCReceb::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F && (shift & Qt::ControlModifier)) {
        AlternarBuscaAvancada();
        tecla = 0;
        return;
    }
    // Enter selects only from the search box; in other fields it keeps the behaviour of the base
    // form.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && sender == FrameEditBusca1->EditBusca) {
        Selecionar();
        tecla = 0;
        return;
    }
    // With no current row this passes -1, which MarcarLinha ignores.
    if (tecla == Qt::Key_Space && sender == DBGridDocAb) {
        MarcarLinha(DBGridDocAb->currentIndex().row());
        tecla = 0;
        return;
    }
    // each key only does what its button, enabled, would do
    QPushButton *botao = nullptr;
    switch (tecla) {
    case Qt::Key_F1: botao = bbNovo; break;
    case Qt::Key_F2: botao = bbSelecionar; break;
    case Qt::Key_F3: botao = bbRenegociar; break;
    case Qt::Key_F4: botao = bbBaixar; break;
    case Qt::Key_Escape:
        tecla = 0;
        close();
        return;
    default: break;
    }
    if (botao) {
        // The key is consumed even when the button is disabled, so F3 or F4 during a selection
        // does nothing and F1 does not reach the base form.
        if (botao->isEnabled()) botao->click();
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
