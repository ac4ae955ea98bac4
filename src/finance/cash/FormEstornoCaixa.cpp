/*
 * Drives a window that lists the current company's cash movements for a period, lets the user mark
 * some and reverses the marked ones as a unit. Selecionar fills the list in QueryCxmv and decides
 * whether bbGravar is usable; the double click and the mark column's heading change marks in the
 * same list. Gravar turns the marks into a fixed list of codes, registers a one-use handler and
 * opens the exclusion dialog, which supplies the reason and note. EstornarCodigos then does the
 * writing inside one transaction, and EstornarMarcados reaches it without any dialog.
 */
#include "finance/cash/FormEstornoCaixa.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/ServicoEstornoLancamentoMovCaixa.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegistroExclusao.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormEstornoCaixa::TFormEstornoCaixa(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEstornoCaixa"));
    setWindowTitle(QStringLiteral("Estorno de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    QueryCxmv.Q.nome = QStringLiteral("QueryCxmv");
    // The day comes from the database, so both ends of the initial period follow the server's
    // calendar and not the workstation's clock.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    DTPLanc1 = DataFiltro(QStringLiteral("DTPLanc1"), corpo(), hoje);
    DTPLanc2 = DataFiltro(QStringLiteral("DTPLanc2"), corpo(), hoje);
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), corpo(), false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    bbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    bbGravar->setObjectName(QStringLiteral("bbGravar"));
    // Nothing is listed yet; Selecionar turns the button on only when its query returns rows.
    bbGravar->setEnabled(false);
    bbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    bbSair->setObjectName(QStringLiteral("bbSair"));
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("Dt.Lançamento"), corpo()), DTPLanc1, new QLabel(QStringLiteral("a"), corpo()), DTPLanc2,
                                      new QLabel(QStringLiteral("Caixa"), corpo()), EditCxCod, EditCxDes, bbSelecionar, bbGravar, bbSair}));
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(new QLabel(QStringLiteral("Documentos a Estornar"), corpo()));
    layout->addWidget(DBGrid1, 1);
    // The hook has to be in place before the first Selecionar, because the fields exist only once
    // the query is open. It locks every column but the mark, which the marking code still has to
    // write.
    QueryCxmv.Q.aposAbrir = [](TDataSet &ds) {
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(c->nome() != QLatin1String("check"));
        ds.campo(QStringLiteral("cxmvv")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    };
    VincularGrade(DBGrid1, new TFonteDados(&QueryCxmv.Q, this),
                  {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("cxmvdlanc"), QStringLiteral("Dt.Emissão")},
                   {QStringLiteral("cxmvcod"), QStringLiteral("Cód.Lanç")}, {QStringLiteral("historico"), QStringLiteral("Histórico"), 300},
                   {QStringLiteral("cxmvv"), QStringLiteral("Valor")}, {QStringLiteral("tipo"), QStringLiteral("Tipo")},
                   {QStringLiteral("cxcod"), QStringLiteral("ID.Caixa")}, {QStringLiteral("cxdes"), QStringLiteral("Caixa"), 200}});
    // digits only; a blank opens the list
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditCxDes})
        ->SomenteNumeros = true;
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // a reversal of cash entries asks the exclusion reason, as the manual entries' one: the delete right
    protegerAcao(bbGravar, TDireito::Excluir);
    connect(bbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    // The clicked cell is not looked at: a double click on any column acts on the list's current
    // row. The test for an open list with rows keeps the marking code from running without a row
    // to mark.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (QueryCxmv.Q.ativo() && !QueryCxmv.Q.vazio()) ExecutarTratandoExcecao([this] { QueryCxmv.MarcarDesmarcar(); });
    });
    // The headings have two jobs. Column 0 holds the marks, so its heading marks or unmarks every
    // row, while any other heading opens a search in its own column.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna != 0) {
            BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
            return;
        }
        if (!QueryCxmv.Q.ativo()) return;
        // The flag flips before the rows are changed, so the first click after a selection passes
        // true and marks everything and the second passes false. The heading's X is written from
        // the same flag.
        m_titulo = !m_titulo;
        // "Processando Dados" while every row takes the mark; then the first row
        MostrarAguarde(agProcessando);
        ExecutarTratandoExcecao([this] { QueryCxmv.MarcarTodos(m_titulo); });
        FecharAguarde();
        // Marking every row moves through the list, so the cursor is put back on the first row.
        QueryCxmv.Q.primeiro();
        if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    });
    resize(1000, 560);
}

void TFormEstornoCaixa::Selecionar()
{
    TFiltroSQL condicoes;
    // A blank, non-numeric or zero code gives 0 and adds no condition, so the movements of every
    // box are listed. With "12" typed, the query gains "and cxmvcxcod = :3" with 12 as its value.
    if (const int caixa = EditCxCod->text().trimmed().toInt(); caixa > 0) {
        // The number in the placeholder continues the base query's, which uses :0 for the company
        // and :1 and :2 for the dates. Another value added to the base query would force this one
        // to be renumbered.
        condicoes.sql = QStringLiteral(" and cxmvcxcod = :3");
        condicoes.valores << caixa;
    }
    // Casting cxmvdlanc to a date makes the last day count in full: a movement launched on the
    // 15th at 18:40 still falls in a period that ends on the 15th. The kind comes from cxmvtipo
    // and, when that is null, from the account: R or E gives C, anything else, a missing account
    // included, gives D. The left joins keep movements without a type or account, while the inner
    // join on cx drops those without a matching box.
    QueryCxmv.Selecionar(QStringLiteral("select cast('' as varchar(1)) as check, cxmvempparcod, cxmvcod, cast(cxmvdlanc as date) as cxmvdlanc,"
                                        " cast(coalesce(tcxmvdes, '') || ' ' || coalesce(cxmvnumdoc, '') as varchar(60)) as historico, cxmvv,"
                                        " cast(coalesce(cxmvtipo, case when conta_tipo in ('R','E') then 'C' else 'D' end) as char(1)) as tipo,"
                                        " cxcod, cxdes"
                                        " from cxmv left join tcxmv on tcxmvcod = cxmvtcxmvcod left join conta on cxmv_conta_id = conta_id"
                                        " join cx on cxmvcxcod = cxcod"
                                        " where cxmvempparcod = :0 and cxmvsta = 'B' and cast(cxmvdlanc as date) between :1 and :2"),
                         {EmpresaAtual, DTPLanc1->date(), DTPLanc2->date()}, condicoes, QStringLiteral("order by cast(cxmvdlanc as date), cxmvcod"));
    // The reopened rows all come with an empty mark, so the flag and the heading go back to
    // unmarked too; otherwise the next click on the heading would clear marks instead of setting
    // them.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral(" "));
    // with rows the mark column is white and its cells take the mark; an empty list is read-only by row
    const bool linhas = !QueryCxmv.Q.vazio();
    DBGrid1->setSelectionBehavior(linhas ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirColunaSomenteLeitura(0, false, linhas ? QColor(Qt::white) : CorInfoBk);
    bbGravar->setEnabled(linhas);
}

// Reverses the given codes of the current company in one transaction and returns the sum of what
// the service reports, which can exceed the number of codes. An exception from any code leaves
// before confirmar, so the codes already handled are not committed either. An empty list returns
// 0.
int TFormEstornoCaixa::EstornarCodigos(const QList<int> &codigos, int motivo, const QString &observacao)
{
    // The reason and note are checked before the connection and transaction are created, so a
    // refused reason opens neither.
    TServicoEstornoLancamentoMovCaixa::ValidarMotivo(motivo, observacao);
    int estornados = 0;
    const TConexaoServico conexao;
    TTransacaoServico transacao(conexao, this);
    TServicoEstornoLancamentoMovCaixa servico;
    // The status is read again for each code, just before its turn, because an earlier pass of
    // this loop may have changed it. If 10 and 11 are the two sides of a transfer, reversing 10
    // counts 2 and leaves 11 with status X; 11 is then skipped and the total stays 2.
    for (const int codigo : codigos) {
        // the pair of a transfer marked as well is reversed once, with its partner
        if (ValorTexto(conexao.valor(QStringLiteral("select cxmvsta from cxmv where cxmvempparcod = :0 and cxmvcod = :1"),
                                     QVariantList{EmpresaAtual, codigo}))
                .trimmed() == QLatin1String("X"))
            continue;
        // The service takes the note before the reason, the opposite of this method's own
        // parameter order.
        estornados += servico.Estornar(EmpresaAtual, codigo, observacao, motivo);
    }
    // Committing stands outside the loop so that one failing code undoes the whole batch.
    transacao.confirmar();
    return estornados;
}

// Copies the codes out of the list, so that the later steps no longer depend on its cursor, its
// marks or its being open. The company is not copied, since Selecionar lists only rows of
// EmpresaAtual.
QList<int> TFormEstornoCaixa::CodigosMarcados()
{
    QList<int> codigos;
    QueryCxmv.ComMarcados(QStringLiteral("Nenhum título marcado para estornar."), [&](TDataSet &ds) {
        for (ds.primeiro(); !ds.eof(); ds.proximo()) codigos << ds.campo(QStringLiteral("cxmvcod")).inteiro();
    });
    return codigos;
}

int TFormEstornoCaixa::EstornarMarcados(int motivo, const QString &observacao)
{
    return EstornarCodigos(CodigosMarcados(), motivo, observacao);
}

// Goes from the cheapest check to the irreversible step: right, marks, question, then the dialog.
// Each refusal returns before anything is registered or written and leaves the list and its marks
// as they were.
void TFormEstornoCaixa::Gravar()
{
    // Gravar is public and can be called without the button, so the right is demanded here as well
    // as on bbGravar.
    if (!exigirDireito(TDireito::Excluir)) return;
    if (QueryCxmv.Quantidade() == 0) {
        MostrarMensagem(QStringLiteral("Nenhum título marcado para estornar."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja estornar?"), tmConfirmacao) != mrYes) return;
    // The codes are fixed before the dialog opens and the handler captures its own copy, so it
    // reverses exactly the rows that were marked when the user answered the question.
    const QList<int> codigos = CodigosMarcados();
    if (codigos.isEmpty()) return;
    // the exclusion dialog asks reason and note and reverses every marked movement at once,
    // through the handler of this window's key, registered for this one use
    int estornados = 0;
    const QString chave = QStringLiteral("formestornocaixa");
    // The handler ignores the document it receives and works on the captured list. It writes its
    // count into a local variable by reference, so it must not stay registered after this method
    // ends.
    RegistrarExclusao(chave, QLatin1Char('L'), [this, codigos, &estornados](const DocumentoExclusao &, int motivo, const QString &obs, int) {
        estornados = EstornarCodigos(codigos, motivo, obs);
    });
    // The destructor removes the handler on every way out: success, a cancelled dialog or an
    // exception. Being declared after estornados, this object is destroyed first, so the handler
    // is gone before the variable it refers to.
    struct Remover {
        QString chave;
        ~Remover() { RemoverExclusao(chave); }
    } remover{chave};
    // The dialog is given a single document, so the first code stands for the whole batch. A false
    // result ends here without refreshing the list or showing a count.
    if (!ConfirmarExclusao(this, chave, DocumentoExclusao{EmpresaAtual, codigos.first()})) return;
    // The list is selected again before the message appears, so the user reads the count over a
    // list without the reversed movements.
    Selecionar();
    MostrarMensagem(QStringLiteral("Número de lançamentos estornados: %1").arg(estornados), tmInformacao);
}
