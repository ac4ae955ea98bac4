/*
 * Finds an entry invoice by number, series and supplier, shows it with its items in two grids and
 * prints the receiving sheet. Selecionar fills m_notas and Imprimir prints from that same list, so
 * the paper carries what was read for the screen. A change in a search field goes through
 * fecharConsultas, which drops the list and disables printing until the next search that finds
 * something. Both actions run inside ExecutarTratandoExcecao, which receives the exceptions they
 * let through.
 */
#include "purchasing/entry/FormAutRec.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/SaidaTexto.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormAutRec::TFormAutRec(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAutRec"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Autorização de Recebimento de Mercadorias"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("Autorização de Recebimento"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    // The button names given here are the ones BotaoBarra looks up just below, so the bar has to
    // exist first and a rename must be made in both places.
    v->addWidget(CriarBarraCadastro(this, {TBotaoBarra{"tbSelecionar", "Selecio&nar", "Seleciona a nota fiscal"}, TBotaoBarra{"tbImprimir", "&Imprimir", "Imprime a autorização"}, BotaoAjuda, BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *g = new QGridLayout;
    v->addLayout(g);
    const auto edit = [this](const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(corpo());
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        if (leitura) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    EditNum = edit("EditNum");
    EditSerie = edit("EditSerie");
    EditSerie->setMaxLength(4);
    EditForn = edit("EditForn");
    EditForDes = edit("EditForDes", true);
    bbForn = new QPushButton(QStringLiteral("..."), corpo());
    bbForn->setObjectName(QStringLiteral("bbForn"));
    g->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), corpo()), 0, 0);
    g->addWidget(EditNum, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Série"), corpo()), 0, 2);
    g->addWidget(EditSerie, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), corpo()), 1, 0);
    auto *h = new QHBoxLayout;
    h->addWidget(EditForn);
    h->addWidget(bbForn);
    h->addWidget(EditForDes, 1);
    g->addLayout(h, 1, 1, 1, 3);
    GridNF = new QTableWidget(0, 5, corpo());
    GridNF->setObjectName(QStringLiteral("GridNF"));
    GridNF->setHorizontalHeaderLabels({QStringLiteral("Nota Fiscal"), QStringLiteral("Série"), QStringLiteral("Lançamento"), QStringLiteral("Código Forn."),
                                       QStringLiteral("Descrição")});
    GridNFI = new QTableWidget(0, 3, corpo());
    GridNFI->setObjectName(QStringLiteral("GridNFI"));
    GridNFI->setHorizontalHeaderLabels({QStringLiteral("Cod. Prod."), QStringLiteral("Descrição"), QStringLiteral("Embalagem")});
    for (QTableWidget *t : {GridNF, GridNFI}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->horizontalHeader()->setStretchLastSection(true);
    }
    v->addWidget(GridNF, 1);
    v->addWidget(GridNFI, 2);
    // The first query resolves a typed code and the second feeds the list. Both join forn, so a
    // par record without a forn row is not found. The name goes to EditForDes, which Selecionar
    // tests as well as the code.
    VincularLookupCodigo(EditForn, bbForn, QStringLiteral("Select pardes from par join forn on parcod = :0 and parcod = forparcod Order By pardes"),
                         QStringLiteral("Select parcod,pardes as Descrição,parcnpjcpf as CNPJ from par join forn on pardes like :0 and parcod = forparcod "
                                        "Order By pardes"),
                         {EditForDes});
    // textChanged also fires when the text is set by code, so a supplier picked in the list
    // invalidates the result just as typing does.
    for (QLineEdit *e : {EditNum, EditSerie, EditForn}) connect(e, &QLineEdit::textChanged, this, [this] { fecharConsultas(); });
    connect(bbForn, &QPushButton::clicked, this, [this] { fecharConsultas(); });
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    LigarBotaoAjuda(this);
    definirKeyPreview(true);
    fecharConsultas();
    FormAutRec = this;
    EditNum->setFocus();
}

TFormAutRec::~TFormAutRec()
{
    // With a second window open the global points to the newer one, and closing the older must
    // leave it alone.
    if (FormAutRec == this) FormAutRec = nullptr;
}

// Drops the list together with the grids, so that Imprimir cannot print an invoice that no longer
// matches the search fields.
void TFormAutRec::fecharConsultas()
{
    m_notas.clear();
    GridNF->setRowCount(0);
    GridNFI->setRowCount(0);
    tbImprimir->setEnabled(false);
}

bool TFormAutRec::Selecionar()
{
    const auto recusar = [](const QString &m, QLineEdit *e) {
        MostrarMensagem(m, tmInformacao);
        e->setFocus();
        return false;
    };
    if (EditNum->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe o número da nota fiscal."), EditNum);
    if (EditSerie->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe a série da nota fiscal."), EditSerie);
    if (EditForn->text().trimmed().isEmpty() || EditForDes->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o fornecedor da nota fiscal."), EditForn);
    // The old result goes before the query runs: if the query throws, the window is left empty
    // with printing disabled, not showing the previous invoice.
    fecharConsultas();
    {
        // The inner block destroys the wait object before the grids are filled, and also when the
        // query throws. toInt gives 0 for text that is not a number, so 12A is searched as 0.
        TAguardeProcessando aguarde;
        m_notas = SelecionarNotasAutRec(EmpresaAtual, EditNum->text().trimmed().toInt(), EditSerie->text().trimmed(), EditForn->text().trimmed().toInt());
    }
    GridNF->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaAutRec &n = m_notas[l];
        const QStringList t{QString::number(n.numero), n.serie, n.lancamento.toString(QStringLiteral("dd/MM/yyyy")), QString::number(n.fornecedor),
                            n.nomeFornecedor};
        for (int c = 0; c < t.size(); ++c) GridNF->setItem(l, c, new QTableWidgetItem(t[c]));
    }
    if (!m_notas.isEmpty()) {
        // GridNFI takes the items of the first invoice found, while Imprimir hands the whole of
        // m_notas to the printing.
        const QList<TItemAutRec> &itens = m_notas.front().itens;
        GridNFI->setRowCount(int(itens.size()));
        for (int l = 0; l < itens.size(); ++l) {
            const QStringList t{QString::number(itens[l].produto), itens[l].descricao, itens[l].embalagem};
            for (int c = 0; c < t.size(); ++c) GridNFI->setItem(l, c, new QTableWidgetItem(t[c]));
        }
    }
    tbImprimir->setEnabled(!m_notas.isEmpty());
    return !m_notas.isEmpty();
}

bool TFormAutRec::Imprimir()
{
    if (m_notas.isEmpty()) return false;
    const QVariant escolha = SelecionarImpressora();
    if (!escolha.isValid()) return false;
    const QVariantList l = escolha.toList();
    const QString porta = l.value(0).toString();
    // The printer answer is read by position, with the port at 0 and the copies at 3. A missing or
    // zero entry 3 becomes 0 in toInt, which qMax raises to 1 copy.
    const int copias = qMax(1, l.value(3).toInt());
    // The server clock is read once, so date and time belong to the same instant and are equal on
    // every copy.
    const QDateTime agora = DataHoraServidor();
    const TCabecalhoAutRec c{NomeEmpresa(), UsuarioLogado, agora.date(), agora.time()};
    MostrarAguarde(agImprimindo);
    // The disabled window keeps a click from clearing m_notas or starting a second print midway.
    // The catch below enables it again before rethrowing; otherwise a printer error would leave it
    // locked.
    setEnabled(false);
    try {
        for (int k = 1; k <= copias; ++k) {
            auto saida = AbrirSaidaTexto(porta, QStringLiteral("AutorizacaoRecebimento.txt"));
            ImprimirAutorizacao(*saida, c, m_notas);
            saida->fechar();
        }
    } catch (...) {
        setEnabled(true);
        FecharAguarde();
        throw;
    }
    setEnabled(true);
    FecharAguarde();
    return true;
}
