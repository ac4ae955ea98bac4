/*
 * Lets the user open a loading, mark some of its invoices and take them out. The shared withdrawal
 * helpers build the window and handle the marks, while this class keeps the loading code and the
 * list of invoices behind the grid. Search and typed code both go through AbrirCarregamento, which
 * sets m_carcod, with 0 meaning no loading, and then reloads the list. Marks live only in the
 * grid, so NotasMarcadas turns them into invoice codes by row position just before the withdrawal.
 */
#include "logistics/loadings/FormRetNFCar.h"

#include "framework/search/PesquisarCodigo.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "logistics/loadings/JanelaRetirada.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoVariant.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

TFormRetNFCar::TFormRetNFCar(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRetNFCar"));
    setWindowTitle(QStringLiteral("EXCLUSÃO DE NOTA FISCAL DE CARREGAMENTO [v17.10.05.01]"));
    m_painel = MontarJanelaRetirada(this, "Retira as notas marcadas do carregamento", "GradeNotas",
                                    {QString(), QStringLiteral("Número"), QStringLiteral("série"), QStringLiteral("Cliente"), QStringLiteral("."),
                                     QStringLiteral("Dt. Emissão")},
                                    4, {QStringLiteral("Busca de Notas"), QStringLiteral("Nota não encontrada."), true});
    // The helper creates the widgets; the public members set below are only shortcuts to the same
    // objects.
    const TPainelRetirada &p = m_painel;
    EditCarregamento = p.EditCarregamento;
    LabelCodigo = p.LabelCodigo;
    LabelStatus = p.LabelStatus;
    LabelTransportadora = p.LabelTransportadora;
    LabelMotorista = p.LabelMotorista;
    LabelVeiculo = p.LabelVeiculo;
    GradeNotas = p.Grade;
    ProgressBar1 = p.Progresso;
    tbRetirar = p.tbRetirar;
    resize(760, 520);
    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbRetirar, &QToolButton::clicked, this, [this] { tbRetirarClick(); });
    connect(EditCarregamento, &QLineEdit::returnPressed, this, [this] { AbrirDigitado(); });
}

void TFormRetNFCar::tbBuscarClick()
{
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, SQLBuscaCarregamentoRetirada(), false, true, true, {EmpresaAtual}))
        AbrirCarregamento(escolhido.text().toInt());
}

void TFormRetNFCar::AbrirDigitado()
{
    bool ok = false;
    const int carcod = EditCarregamento->text().trimmed().toInt(&ok);
    if (!ok || carcod <= 0 || !AbrirCarregamento(carcod)) MostrarMensagem(QStringLiteral("Carregamento não encontrado."), tmInformacao);
}

bool TFormRetNFCar::AbrirCarregamento(int carcod)
{
    // Reuses the search query with an exact match, so a typed code must meet the same conditions
    // as one picked in the dialog. The replacement depends on the literal text "like :0": if the
    // query is reworded, this line must follow.
    const bool achou = !AbrirConsulta(SQLBuscaCarregamentoRetirada().replace(QStringLiteral("like :0"), QStringLiteral("= :0")),
                                      QVariantList{QString::number(carcod), EmpresaAtual})
                            ->vazia();
    m_carcod = achou ? carcod : 0;
    // The partner table is joined twice, as carrier through the loading and as driver through its
    // vehicle. Left joins keep a loading that lacks any of them.
    const auto q = AbrirConsulta(QStringLiteral("select carsta, t.parcod as transcod, t.pardes as transdes, m.parcod as mcod, m.pardes as mdes, veides"
                                                " from car left join par t on t.parcod = carparcod left join vei on veicod = carveicod"
                                                " left join par m on m.parcod = veimotcod where carcod = :0 and carempparcod = :1"),
                                 QVariantList{m_carcod, EmpresaAtual});
    if (q->vazia()) m_carcod = 0;
    MostrarCarregamentoRetirada(m_painel, m_carcod, q.get());
    abrirNotas();
    tbRetirar->setEnabled(m_carcod > 0);
    return m_carcod > 0;
}

void TFormRetNFCar::abrirNotas()
{
    // Row l of the grid stands for m_notas.at(l), and NotasMarcadas relies on it. Sorting or
    // removing grid rows alone would make a mark point at another invoice.
    m_notas = m_carcod > 0 ? ListarNotasRetirada(m_carcod, EmpresaAtual) : QList<TNotaRetirada>();
    GradeNotas->horizontalHeaderItem(0)->setText(QString());
    GradeNotas->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaRetirada &n = m_notas.at(l);
        const QStringList textos{QString(), QString::number(n.nfnum), n.nfserie, QString::number(n.nfparcod), n.cliente,
                                 TextoDataLista(n.nfdemi.startOfDay(), QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < textos.size(); ++c) GradeNotas->setItem(l, c, new QTableWidgetItem(textos.at(c)));
    }
}

void TFormRetNFCar::AlternarMarca(int linha) { AlternarMarcaRetirada(GradeNotas, linha); }

void TFormRetNFCar::MarcarTodos() { MarcarTodosRetirada(GradeNotas, ProgressBar1); }

// Collects codes by position: with codes 501, 502 and 503 listed and rows 0 and 2 marked, the
// result is 501 and 503. The double bound keeps the index valid if the grid and the list differ in
// length.
QList<int> TFormRetNFCar::NotasMarcadas() const
{
    QList<int> r;
    for (int l = 0; l < GradeNotas->rowCount() && l < m_notas.size(); ++l)
        if (LinhaMarcadaRetirada(GradeNotas, l)) r << m_notas.at(l).nfcod;
    return r;
}

void TFormRetNFCar::tbRetirarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_carcod <= 0) return;
    // nothing marked is said before the question, not after it
    const QList<int> marcadas = NotasMarcadas();
    if (marcadas.isEmpty()) {
        MostrarMensagem(kMensagemMarqueNotaRetirada, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar essa(s) nota(s) desse carregamento?"), tmConfirmacao) != mrYes) return;
    TResultadoRetiradaNotas r;
    try {
        r = RetirarNotasCarregamento(m_carcod, EmpresaAtual, marcadas, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        // The grid is not touched on failure, so the marks remain for another try.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    GradeNotas->setRowCount(0);
    // Cleared along with the grid because the branch for an excluded loading does not reload the
    // list, and old invoices would otherwise stay in notes held behind an empty grid.
    m_notas.clear();
    if (r.carregamentoExcluido) {
        m_carcod = 0;
        tbRetirar->setEnabled(false);
    } else {
        // The loading still exists, so its remaining invoices are read again from the database
        // rather than worked out from the marks.
        abrirNotas();
    }
}
