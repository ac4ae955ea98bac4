/*
 * Lets the user pick an issued invoice, see its items and batches, give a reason and cancel it.
 * The window is either idle or holding an invoice to cancel, and atualizarBotoes turns that state
 * into what is enabled. Novo and CarregarNota load the invoice and leave the idle state;
 * CancelarNota hands the work to a cancellation manager and returns to it, as does giving up with
 * Esc. Items and batches are loaded together for the whole invoice, and moving through the items
 * only changes the filter on the batches.
 */
#include "sales/invoicing/FormCancNF.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/ExcecaoMemo.h"
#include "framework/crud/Validar.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FormImpressoras.h"
#include "framework/forms/FormAguarde.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/CancelamentoNotaFiscal.h"
#include "sales/invoicing/ComprovanteCancelamentoNF.h"
#include "sales/invoicing/PainelNotaCancelamento.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// opnfsta comes along because CancelarNota chooses the manager by it; the left join still shows an
// invoice whose operation is not found.
const QString SqlNotaCancNF = QStringLiteral("select nf.*, opnfsta from nf left join opnf on opnfcod = nfopnfcod where nfcod = :0");
const QString SqlItensCancNF = QStringLiteral(
    "select nfi.*, prodes, uvedes from nfi left join pro on procod = nfiprocod left join uve on uvecod = nfiuvecod "
    "where nfinfcod = :0 order by nfiseq");
// The batches of all items are read at once; filtrarLotes narrows them to the current item without
// another query.
const QString SqlLotesCancNF = QStringLiteral(
    "select nfilote.*, lotedes from nfilote left join lote on lotecod = nfilotelotecod where nfilotenfcod = :0 order by nfiloteprocod, nfilotelotecod");

QPushButton *botaoCancNF(const char *nome, const QString &texto, const QString &dica, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    return b;
}

} // namespace

TFormCancNF::TFormCancNF(QWidget *pai)
    : TFormBase(pai), m_nf(std::make_unique<TDataSet>(SqlNotaCancNF)), m_nfi(std::make_unique<TDataSet>(SqlItensCancNF)),
      m_lotes(std::make_unique<TDataSet>(SqlLotesCancNF))
{
    setObjectName(QStringLiteral("FormCancNF"));
    setWindowTitle(QStringLiteral("Cancelamento de Nota Fiscal"));
    // Qt deletes the window when it closes, so it must be created with new and its pointer not
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    m_nf->nome = QStringLiteral("QueryNF");
    m_nfi->nome = QStringLiteral("QueryNFI");
    m_lotes->nome = QStringLiteral("QueryNFILote");
    // Each move in the items grid brings the batches grid to the new item.
    m_nfi->aposRolar = [this](TDataSet &) { filtrarLotes(); };
    m_fonteNF = new TFonteDados(m_nf.get(), this);
    m_fonteNF->definirAutoEdicao(false);
    auto *fonteItens = new TFonteDados(m_nfi.get(), this);
    auto *fonteLotes = new TFonteDados(m_lotes.get(), this);

    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TituloPainel, corpo());
    titulo->setObjectName(QStringLiteral("Panel5"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNovo = botaoCancNF("tbNovo", QStringLiteral("&Novo"), QStringLiteral("Cancelar Nova Nota"), corpo());
    tbCancelar = botaoCancNF("tbCancelar", QStringLiteral("&Cancelar Nota"), QStringLiteral("Cancela Nota Fiscal"), corpo());
    tbImprimir = botaoCancNF("tbImprimir", QStringLiteral("&Imprimir"), QString(), corpo());
    tbSair = botaoCancNF("tbSair", QStringLiteral("&Sair"), QStringLiteral("Retorna"), corpo());
    for (QPushButton *b : {tbNovo, tbCancelar, tbImprimir, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);

    auto *cab = new QGroupBox(QStringLiteral("Nota Fiscal"), corpo());
    // The call receives the addresses of the edit members, so it must run before anything that
    // reads them, such as atualizarBotoes at the end of this constructor.
    MontarCamposNotaCancelamento(cab,
                                 {{"EditCod", "Código", &EditCod, 0, 0, 1},        {"EditNum", "Número", &EditNum, 0, 2, 1},
                                  {"EditSerie", "Série", &EditSerie, 0, 4, 1},     {"EditDtEmi", "Data de Emissão", &EditDtEmi, 0, 6, 1},
                                  {"EditPar", "Parceiro", &EditPar, 1, 0, 1},      {"EditCliDes", "", &EditCliDes, 1, 2, 5},
                                  {"EditOp", "Operação", &EditOp, 2, 0, 1},        {"EditOpNFDes", "", &EditOpNFDes, 2, 2, 5},
                                  {"EditVlPro", "Valor dos Produtos", &EditVlPro, 3, 0, 1}, {"EditVl", "Valor Total", &EditVl, 3, 2, 1}},
                                 true);
    layout->addWidget(cab);

    auto *divisor = new QSplitter(Qt::Vertical, corpo());
    auto *grupoItens = new QGroupBox(QStringLiteral("Itens"), divisor);
    GridItens = GradeItensNotaCancelamento(grupoItens, fonteItens);
    auto *grupoLotes = new QGroupBox(QStringLiteral("Lotes usados"), divisor);
    // filtrarLotes shows or hides this group, so it has to be set before the items are first
    // opened.
    GrupoLotes = grupoLotes;
    auto *ll = new QVBoxLayout(grupoLotes);
    GridLotes = new QTableView(grupoLotes);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    VincularGrade(GridLotes, fonteLotes,
                  {{QStringLiteral("nfilotelotecod"), QStringLiteral("Lote"), 60}, {QStringLiteral("lotedes"), QStringLiteral("Descrição"), 200},
                   {QStringLiteral("nfiloteqtde"), QStringLiteral("Qtde"), 70}});
    ll->addWidget(GridLotes);
    auto *grupoMotivo = new QGroupBox(QStringLiteral("Motivo"), divisor);
    auto *lm = new QVBoxLayout(grupoMotivo);
    MemoObs = new QPlainTextEdit(grupoMotivo);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setToolTip(QStringLiteral("Motivo"));
    lm->addWidget(MemoObs);
    layout->addWidget(divisor, 1);
    resize(860, 640);

    // Each action runs inside the exception handler because an exception must not leave a Qt slot.
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbCancelar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { CancelarNota(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImprimirComprovante(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // picking an invoice only starts its cancellation: both follow the right to alter
    protegerAcao(tbNovo, TDireito::Alterar);
    protegerAcao(tbCancelar, TDireito::Alterar);
    // Starts idle with no code shown, so printing is off until an invoice has been loaded.
    atualizarBotoes(true);
}

TFormCancNF::~TFormCancNF() = default;

// The one place that sets the window's state. With an invoice waiting to be cancelled, tbCancelar
// is on, the reason can be typed and the other buttons are off. After a cancellation it is the
// reverse, and since EditCod still holds the code, the receipt can be printed.
void TFormCancNF::atualizarBotoes(bool idle)
{
    m_idle = idle;
    const bool carregada = m_nf->ativo() && !m_nf->vazio();
    tbNovo->setEnabled(idle);
    tbCancelar->setEnabled(!idle && carregada);
    tbImprimir->setEnabled(idle && !EditCod->text().isEmpty());
    // While an invoice is waiting, the ways out are Esc, which gives it up, or closing the window,
    // where FormClose asks first.
    tbSair->setEnabled(idle);
    MemoObs->setReadOnly(idle);
}

// Also serves to blank the window: with m_nf closed or empty, the code becomes 0 and the
// descriptions are emptied.
void TFormCancNF::mostrarNota()
{
    const bool tem = m_nf->ativo() && !m_nf->vazio();
    EditCod->setText(TextoNotaCancelamento(*m_nf, "nfcod"));
    MostrarCamposNotaCancelamento(*m_nf, {EditNum, EditSerie, EditPar, EditDtEmi, EditOp, EditVlPro, EditVl});
    const int nfcod = tem ? m_nf->campo(QStringLiteral("nfcod")).inteiro() : 0;
    // The batches are opened before the items because opening the items can already trigger
    // filtrarLotes, which must find the batches of this invoice and not those of the previous one.
    for (TDataSet *ds : {m_lotes.get(), m_nfi.get()}) {
        ds->fechar();
        ds->definirParametros(nfcod);
        ds->abrir();
    }
    // Called directly as well, so that the batches group is shown or hidden even for an invoice
    // without items.
    filtrarLotes();
    EditCliDes->setText(tem ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), m_nf->campo(QStringLiteral("nfparcod")).valor()))
                            : QString());
    EditOpNFDes->setText(tem ? ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0 "), m_nf->campo(QStringLiteral("nfopnfcod")).valor()))
                             : QString());
}

// Loads an invoice whose code is already known, without the search. A code that finds nothing
// leaves the window idle; one that is found goes straight to waiting for the reason.
void TFormCancNF::CarregarNota(int nfcod)
{
    AbrirNotaCancelamento(*m_nf, nfcod);
    mostrarNota();
    MemoObs->clear();
    atualizarBotoes(m_nf->vazio());
}

void TFormCancNF::Novo()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // the company is the session's own integer, never typed
    const QString sql = QStringLiteral(
        "select nfcod, nfnum, nfserie, nfparcod, nfpvcod as Pedido, cast(pardes as varchar(254)) as \"Descrição\", "
        "cast(to_char(nfvl,'99999999.99') as varchar(254)) as nfvl, nfdtemi, nfopnfcod as Operacao, opnfdes as \"Operação\" "
        "from nf join opnf on opnfcod = nfopnfcod left join par on parcod = nfparcod "
        "where nfsta <> 'EX' and opnfsta = 'G' and nfempparcod = %1 and nftipoemissao = 'P' and coalesce(opnfesp, '') <> 'CF' "
        "and coalesce(nfserie, '') <> 'ECF' and cast(nfcod as varchar(20)) like :0 "
        "group by nfcod, nfnum, nfserie, nfparcod, nfempparcod, pardes, nfvl, nfdtemi, nfopnfcod, opnfdes "
        "order by nfdtemi desc, nfnum desc, nfserie, nfparcod, nfdtemi limit 50").arg(EmpresaAtual);
    // Giving up the search leaves the fields, the reason and the buttons as they were.
    if (!PesquisarReabrir(sql, m_fonteNF)) return;
    mostrarNota();
    MemoObs->clear();
    // A chosen invoice makes vazio() false, so idle becomes false and tbCancelar is enabled.
    atualizarBotoes(m_nf->vazio());
}

void TFormCancNF::CancelarNota()
{
    // Checked here as well as on the button, since FormClose calls this method directly.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes) return;
    try {
        // The reason is demanded before a manager exists, so nothing has been written when it is
        // refused.
        Validar::MemoPreenchido(MemoObs, QStringLiteral("Informe o motivo do cancelamento."), true);
        // The recorded reason starts with the panel title, which tells from which window the
        // cancellation came.
        const QString motivo = TituloPainel + QStringLiteral(" - ") + MemoObs->toPlainText();
        const int nfcod = m_nf->campo(QStringLiteral("nfcod")).inteiro();
        std::unique_ptr<TGerenteCancelamentoNotaFiscal> gerente;
        // The search in Novo offers only operations "G", so the electronic manager is reached for
        // invoices brought in by CarregarNota. The trim lets a padded column value still match.
        if (m_nf->campo(QStringLiteral("opnfsta")).texto().trimmed() == QLatin1String("G"))
            gerente = std::make_unique<TGerenteCancelamentoNotaFiscal>(nfcod, motivo);
        else
            gerente = std::make_unique<TGerenteCancelamentoNotaFiscalEletronica>(nfcod, motivo);
        // Must come before Cancelar: a refusal raises and jumps to the handlers below, so the
        // cancellation is not started.
        gerente->Validar();
        gerente->Cancelar();
        // The order is offered only once the cancellation has gone through; answering no still
        // counts as success and goes on to the final message.
        if (gerente->PodeDisponibilizarPedido() &&
            MostrarMensagem(QStringLiteral("Deseja disponibilizar esse pedido para novo faturamento?"), tmConfirmacao) == mrYes) {
            gerente->DisponibilizarPedido();
            MostrarMensagem(gerente->MensagemPedido(), tmInformacao);
        }
    } catch (const TExcecaoMemo &e) {
        // Leaving from here skips the return to idle, so the invoice and the typed reason stay and
        // the user can complete the reason and try again.
        MostrarExcecaoMemo(e);
        return;
    } catch (const Excecao &e) {
        // The same holds for any other refusal: the message is shown and the invoice stays loaded.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Nota Fiscal Cancelada com sucesso"), tmInformacao);
    // titles sharing its number but not linked to it were left open: said, not hidden
    const QString soltos = AvisoTitulosNaoLigadosNF(m_nf->campo(QStringLiteral("nfcod")).inteiro());
    if (!soltos.isEmpty()) MostrarMensagem(soltos, tmAdvertencia);
    // Reads the invoice again so that the dataset holds its state after the cancellation. The
    // edits are not redrawn, and EditCod keeps the code that printing needs.
    m_nf->reabrir();
    atualizarBotoes(true);
}

void TFormCancNF::ImprimirComprovante()
{
    // The code comes from the edit, which is what enables tbImprimir; an empty text converts to 0
    // and ends here.
    const int nfcod = EditCod->text().toInt();
    if (nfcod <= 0) return;
    const QVariant escolha = SelecionarImpressora();
    // An invalid variant means that no printer was chosen, so nothing is printed.
    if (!escolha.isValid()) return;
    MostrarAguarde(agImprimindo);
    // The destructor closes the wait window on every way out, including an exception raised while
    // printing.
    struct Fechar {
        ~Fechar() { FecharAguarde(); }
    } fechar;
    ImprimirComprovanteCancelamentoNF(nfcod, escolha.toList().value(0).toString());
}

// The dataset is closed first so that mostrarNota finds no invoice and empties the window; only
// then do the buttons go back to idle, with printing off because the code is blank.
void TFormCancNF::limpar()
{
    m_nf->fechar();
    mostrarNota();
    atualizarBotoes(true);
}

void TFormCancNF::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc gives up the invoice only while one is waiting; when idle, the key goes on to the base
    // window's handling.
    if (EscDesisteDaEdicao(tecla, !m_idle, [this] { limpar(); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCancNF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // An enabled tbCancelar means that an invoice is loaded and not yet cancelled; otherwise the
    // window closes without a question.
    if (tbCancelar->isEnabled()) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja cancelar a nota antes de sair?"), tmGravacao);
        if (resposta == mrCancel) {
            // Cancel keeps the window open, with the invoice and the reason untouched.
            acao = TAcaoFechar::caNone;
            return;
        }
        // Yes goes through the same CancelarNota as the button, with its own confirmation and
        // check of the reason.
        if (resposta == mrYes) ExecutarTratandoExcecao([this] { CancelarNota(); });
    }
    TFormBase::FormClose(sender, acao);
}

void TFormCancNF::filtrarLotes()
{
    // the batches of the item under the cursor; an item without product or packaging leaves the
    // filter as it was
    if (m_nfi->ativo() && !m_nfi->vazio()) {
        const int produto = m_nfi->campo(QStringLiteral("nfiprocod")).inteiro();
        const int embalagem = m_nfi->campo(QStringLiteral("nfiuvecod")).inteiro();
        // The pair is the key, because one product may be on the invoice in two packagings. The
        // line number is not part of it, so two lines with the same product and packaging show the
        // same batches.
        if (produto > 0 && embalagem > 0) {
            // Captured by value because the filter is kept by the dataset and runs after this
            // function has returned.
            m_lotes->definirFiltro([produto, embalagem](TDataSet &d) {
                return d.campo(QStringLiteral("nfiloteprocod")).inteiro() == produto && d.campo(QStringLiteral("nfiloteuvecod")).inteiro() == embalagem;
            });
            m_lotes->definirFiltrado(true);
        }
    }
    // The whole group is hidden when there is no batch to show, which leaves its space to the
    // items and the reason.
    GrupoLotes->setVisible(m_lotes->ativo() && !m_lotes->vazio());
}
