/*
 * Finds a cancelled invoice, shows it with its items and undoes the cancellation. Two datasets
 * feed the window: the note, opened by search or by code, and the items, which mostrarNota reopens
 * from the note's nfcod. Each change of note is followed by mostrarNota, so the fields, the grid
 * and the reversal button follow the same row. TEstornoCancelamentoNF does the reversal itself;
 * the window puts the right, the check, the question and the wait message around it. A finished
 * reversal closes the note and leaves the window ready for another search.
 */
#include "sales/invoicing/FormEstCancNF.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/EstornoCancelamentoNF.h"
#include "sales/invoicing/PainelNotaCancelamento.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Left joins keep the note when its partner or operation has no row; that description is then
// null.
const QString SqlNotaEstCanc = QStringLiteral(
    "select nf.*, opnfdes, pardes from nf left join par on parcod = nfparcod left join opnf on opnfcod = nfopnfcod where nfcod = :0");
const QString SqlItensEstCanc = QStringLiteral(
    "select nfi.*, prodes, proref from nfi left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq");

} // namespace

// The window owns both datasets through unique_ptr, and the data sources borrow their pointers.
// With WA_DeleteOnClose a closed window is destroyed, so a caller must not use its pointer after
// that.
TFormEstCancNF::TFormEstCancNF(QWidget *pai)
    : TFormBase(pai), m_nf(std::make_unique<TDataSet>(SqlNotaEstCanc)), m_nfi(std::make_unique<TDataSet>(SqlItensEstCanc))
{
    setObjectName(QStringLiteral("FormEstCancNF"));
    setWindowTitle(QStringLiteral("Estorno de Cancelamento de Nota Fiscal"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    m_nf->nome = QStringLiteral("QueryNF");
    m_nfi->nome = QStringLiteral("QueryNFI");
    m_fonteNF = new TFonteDados(m_nf.get(), this);
    m_fonteNF->definirAutoEdicao(false);
    auto *fonteItens = new TFonteDados(m_nfi.get(), this);

    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TEstornoCancelamentoNF::TituloJanela, corpo());
    titulo->setObjectName(QStringLiteral("Panel5"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"), corpo());
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbBuscar->setToolTip(QStringLiteral("Busca registro"));
    tbEst = new QPushButton(QStringLiteral("Estornar"), corpo());
    tbEst->setObjectName(QStringLiteral("tbEst"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    for (QPushButton *b : {tbBuscar, tbEst, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);

    auto *cab = new QGroupBox(QStringLiteral("Nota Fiscal"), corpo());
    // Each entry carries the address of the member that receives the new edit. Those pointers have
    // no value before this call, so mostrarNota can run only after it.
    MontarCamposNotaCancelamento(cab,
                                 {{"EditNum", "Número", &EditNum, 0, 0, 1},          {"EditSerie", "Série", &EditSerie, 0, 2, 1},
                                  {"EditDtEmi", "Data de Emissão", &EditDtEmi, 0, 4, 1}, {"EditPar", "Parceiro", &EditPar, 1, 0, 1},
                                  {"EditParDes", "", &EditParDes, 1, 2, 4},          {"EditOp", "Operação", &EditOp, 2, 0, 1},
                                  {"EditOpDes", "", &EditOpDes, 2, 2, 4},            {"EditVlPro", "Valor dos Produtos", &EditVlPro, 3, 0, 1},
                                  {"EditVl", "Valor Total", &EditVl, 3, 2, 1}},
                                 false);
    layout->addWidget(cab);
    auto *grupoItens = new QGroupBox(QStringLiteral("Itens"), corpo());
    GridItens = GradeItensNotaCancelamento(grupoItens, fonteItens);
    layout->addWidget(grupoItens, 1);
    auto *grupoObs = new QGroupBox(QStringLiteral("Observação"), corpo());
    auto *lo = new QVBoxLayout(grupoObs);
    MemoObs = new QPlainTextEdit(grupoObs);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setReadOnly(true);
    MemoObs->setMaximumHeight(90);
    lo->addWidget(MemoObs);
    layout->addWidget(grupoObs);
    resize(820, 600);

    connect(tbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbEst, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Estornar(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // reversing a cancellation brings an existing invoice back
    protegerAcao(tbEst, TDireito::Alterar);
    mostrarNota();
}

// Defined here, where TDataSet is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TFormEstCancNF::~TFormEstCancNF() = default;

// Also called with the note closed (at construction and after a reversal), so it works out first
// whether there is a row to show.
void TFormEstCancNF::mostrarNota()
{
    const bool tem = m_nf->ativo() && !m_nf->vazio();
    MostrarCamposNotaCancelamento(*m_nf, {EditNum, EditSerie, EditPar, EditDtEmi, EditOp, EditVlPro, EditVl});
    EditParDes->setText(TextoNotaCancelamento(*m_nf, "pardes"));
    EditOpDes->setText(TextoNotaCancelamento(*m_nf, "opnfdes"));
    MemoObs->setPlainText(TextoNotaCancelamento(*m_nf, "nfobs"));
    m_nfi->fechar();
    // The items are reopened even without a note, with code 0 in its place, so the grid does not
    // keep the items of the previous note.
    m_nfi->definirParametros(tem ? m_nf->campo(QStringLiteral("nfcod")).inteiro() : 0);
    m_nfi->abrir();
    tbEst->setEnabled(tem);
}

void TFormEstCancNF::CarregarNota(int nfcod)
{
    AbrirNotaCancelamento(*m_nf, nfcod);
    mostrarNota();
}

void TFormEstCancNF::Buscar()
{
    // the company is the session's own integer, never typed
    const QString sql = QStringLiteral(
        "select nfcod, nfnum, nfserie, nfparcod, pardes as \"Descrição\", nfdtemi, nfopnfcod, opnfdes as \"Descríção\" "
        "from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
        "where nfsta = 'EX' and coalesce(nfespecie, '') <> 'ECF' and nfempparcod = %1 and opnfnat = 'S' "
        "and cast(nfnum as varchar(20)) like :0 order by nfcod desc, nfnum, nfserie, nfparcod, nfdtemi").arg(EmpresaAtual);
    // A false result leaves the note already on screen as it was.
    if (PesquisarReabrir(sql, m_fonteNF)) mostrarNota();
}

// Public, so the right is asked here as well as on the button. Without a note it returns silently.
void TFormEstCancNF::Estornar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_nf->ativo() || m_nf->vazio()) return;
    TEstornoCancelamentoNF estorno(m_nf->campo(QStringLiteral("nfcod")).inteiro());
    // An empty text means the reversal may go on; otherwise the text is the reason shown to the
    // user. It is asked before the confirmation, so nobody confirms something that is then
    // refused.
    const QString recusa = estorno.PodeEstornar();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente estornar o cancelamento desta nota fiscal?"), tmConfirmacao) != mrYes) return;
    MostrarAguarde(agProcessando);
    try {
        // A refusal raised during the reversal closes the wait window before its message and
        // leaves the note on screen.
        estorno.Estornar();
    } catch (const Excecao &e) {
        FecharAguarde();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    FecharAguarde();
    MostrarMensagem(QStringLiteral("Nota Fiscal Estornada."), tmInformacao);
    // Closing the note makes mostrarNota disable tbEst, so the same reversal cannot be asked twice
    // from this screen.
    m_nf->fechar();
    mostrarNota();
}

void TFormEstCancNF::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // The second argument says whether there is a note to give up, and the lambda empties the
    // window. A true result ends the key here; otherwise the base form handles it.
    if (EscDesisteDaEdicao(tecla, m_nf->ativo() && !m_nf->vazio(), [this] {
            m_nf->fechar();
            mostrarNota();
        }))
        return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}
