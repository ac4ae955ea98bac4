/*
 * Settles payable documents against receivable ones, such as third-party cheques, in a form that
 * handles one payment at a time. Novo opens the payment, the searches fill one list per side, and
 * marking rows or editing cells feeds CalcularDiferenca, which shows what the two sides leave
 * uncovered. Gravar checks both sides, gathers the marked rows and the difference data, and hands
 * everything to TServicoPagamentoDocumentos in one call. The flag m_aberto ties this together:
 * searching, marking and saving do nothing while it is false, and Limpar returns the form to that
 * state after a save or a cancellation.
 */
#include "finance/cash/FormPagDoc.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/FormBuscaDoc.h"
#include "finance/cash/PagamentoDocumentos.h"
#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Walks the list with its own cursor, so the current row has moved by the time it returns; callers
// must not count on the position they had before. Marked rows come back in list order.
QList<TDocumentoPagamento> DocumentosMarcadosPagDoc(TListaSelecao &lista)
{
    QList<TDocumentoPagamento> r;
    // A side that was never searched, or was closed by Limpar, yields an empty list instead of a
    // walk over a closed dataset.
    if (!lista.Q.ativo()) return r;
    for (lista.Q.primeiro(); !lista.Q.eof(); lista.Q.proximo())
        if (lista.Marcado()) {
            // The braces fill the leading members of TDocumentoPagamento by position: code,
            // discount, interest, payment date. Reordering those members in the struct would
            // change what lands where.
            TDocumentoPagamento d{lista.Q.campo(QStringLiteral("doccod")).inteiro(), lista.Q.campo(QStringLiteral("docdescb")).decimal(),
                                  lista.Q.campo(QStringLiteral("docjurosb")).decimal(), lista.Q.campo(QStringLiteral("docdpag")).data()};
            // the cells the user typed
            d.notaFiscal = ValorEditado(lista.Q.campo(QStringLiteral("doc_notafiscal")));
            d.numero = ValorEditado(lista.Q.campo(QStringLiteral("docnum")));
            d.banco = ValorEditado(lista.Q.campo(QStringLiteral("docbancod")));
            d.agencia = ValorEditado(lista.Q.campo(QStringLiteral("docag")));
            d.contaCorrente = ValorEditado(lista.Q.campo(QStringLiteral("doccc")));
            d.conta = ValorEditado(lista.Q.campo(QStringLiteral("doc_conta_id")));
            d.cobranca = ValorEditado(lista.Q.campo(QStringLiteral("doctccod")));
            r << d;
        }
    return r;
}

// The account lookup of a kind: receivable accounts ("E", "R") or the others.
QString SQLContaPagDoc(bool receita, int tipo)
{
    // The fragment starts with " and" because both queries below already end in a where condition.
    // For the list it has to go in before the order by, hence the three-part concatenation.
    const QString filtro = receita ? QStringLiteral(" and conta_tipo in ('E','R') ") : QStringLiteral(" and conta_tipo in ('D','I','C','S') ");
    // Type 1 describes one exact code; any other type gives the list. The list casts conta_id to
    // text so that like can match a partly typed code, for instance "12%" finding 12, 120 and
    // 1203. Accounts with status 'I' are left out of both, and so are those with a null status,
    // since the comparison is not true for null.
    if (tipo == 1) return QStringLiteral("Select distinct conta_descricao from conta where conta_id = :0 and conta_status<>'I' ") + filtro;
    return QStringLiteral("select conta_id as \"Código\", conta_descricao as \"Descrição\", gc_descricao as \"Grupo\" from conta"
                          " left join grupo_conta on gc_id = conta_gc_id where cast(conta_id as varchar(20)) like :0 and conta_status<>'I' ") +
           filtro + QStringLiteral(" order by conta_id");
}

// The typed cells of a side's grid and their lookups: bank, account of the side's kind, charge type.
const QStringList &CamposEditaveisPagDoc()
{
    // Decides which dataset fields stay writable once a list opens. The descriptions banco, conta
    // and cobranca belong here although their grid columns are read-only: the cell lookups write
    // to these fields. A new editable column must be added here too, or its field is locked on
    // opening.
    static const QStringList c{QStringLiteral("check"),     QStringLiteral("docdescb"),  QStringLiteral("docjurosb"),    QStringLiteral("valor_pag"),
                               QStringLiteral("docdpag"),   QStringLiteral("doc_notafiscal"), QStringLiteral("docnum"), QStringLiteral("docbancod"),
                               QStringLiteral("docag"),     QStringLiteral("doccc"),     QStringLiteral("doc_conta_id"), QStringLiteral("doctccod"),
                               QStringLiteral("banco"),     QStringLiteral("conta"),     QStringLiteral("cobranca")};
    return c;
}

} // namespace

// Both sides are built by the same lambda, then the difference box, then rights and signals. Later
// steps use the widgets made earlier, so the order of the blocks matters.
TFormPagDoc::TFormPagDoc(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPagDoc"));
    // Qt deletes the form once a close is accepted, so it has to be created with new, and a
    // pointer kept to it is invalid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pagamento com Cheque - [") + UsuarioLogado.toUpper() + QStringLiteral("] - ") +
                   ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod=:0"), EmpresaAtual)).toUpper());
    // Read once per form: a change to the company's setting takes effect the next time the form is
    // opened. Any value other than "S", ignoring surrounding blanks, leaves the suggestion off.
    m_sugerirVencimento = ValorTexto(SelecionarValor(QStringLiteral("select conf_sug_dtpag_venc from conf where confempparcod = :0"), EmpresaAtual))
                              .trimmed() == QLatin1String("S");
    ListaPag.Q.nome = QStringLiteral("QDocPag");
    ListaRec.Q.nome = QStringLiteral("QDocRec");
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    tbNovo = new QPushButton(QStringLiteral("Novo"), corpo());
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbGravar->setToolTip(QStringLiteral("Grava as alterações"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    LigarBotaoAjuda(this);
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("PAGAMENTO COM CHEQUE DE TERCEIROS"), corpo()), tbNovo, tbGravar, tbAjuda, tbSair}));

    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    // Builds one side and hands its widgets back through the reference parameters, which are bound
    // to the form's members. The text in parte ("Pag" or "Rec") selects object names, column
    // titles and the kind of account, so it must be exactly one of these two.
    const auto lado = [&](const char *titulo, QTableView *&grade, QPushButton *&filtros, QLabel *&total, QLabel *&totalPago, QLineEdit *&cx,
                          QLineEdit *&cxDes, QCheckBox *&agrupar, TListaSelecao &lista, const char *nomeGrade, const char *parte) {
        auto *grupo = new QGroupBox(QString::fromUtf8(titulo), corpo());
        auto *v = new QVBoxLayout(grupo);
        grade = new QTableView(grupo);
        grade->setObjectName(QString::fromLatin1(nomeGrade));
        grade->verticalHeader()->hide();
        grade->verticalHeader()->setDefaultSectionSize(20);
        filtros = new QPushButton(QStringLiteral("Filtros"), grupo);
        total = new QLabel(QStringLiteral("Valor Total: 0,00"), grupo);
        totalPago = new QLabel(QStringLiteral("Valor Total a ser Pago: 0,00"), grupo);
        // With parte "Pag" the object name becomes "EditPagCxCod", with "Rec" it becomes
        // "EditRecCxCod", matching the member names.
        cx = EditFiltro(QStringLiteral("Edit%1CxCod").arg(QString::fromLatin1(parte)), grupo, false, 70);
        cxDes = EditFiltro(QStringLiteral("Edit%1CxDes").arg(QString::fromLatin1(parte)), grupo, true);
        agrupar = new QCheckBox(QStringLiteral("Agrupa Lançamento"), grupo);
        v->addWidget(grade, 1);
        v->addLayout(LinhaControles({filtros, total, totalPago, new QLabel(QStringLiteral("Caixa"), grupo), cx, cxDes, agrupar}));
        auto *fonte = new TFonteDados(&lista.Q, this);
        VincularGrade(grade, fonte,
                      {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("doctipo"), QStringLiteral("Tipo")},
                       {QStringLiteral("docdlan"), QStringLiteral("Dt.Emissão")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                       {QStringLiteral("pardes"), qstrcmp(parte, "Pag") == 0 ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"), 170},
                       {QStringLiteral("cob"), QStringLiteral("Cob")}, {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")},
                       {QStringLiteral("docnum"), QStringLiteral("Doc/cheque")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                       {QStringLiteral("docdescb"), QStringLiteral("Desc.B")}, {QStringLiteral("docjurosb"), QStringLiteral("Juros.B")},
                       {QStringLiteral("valor_pag"), QStringLiteral("valor_pag")}, {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")},
                       {QStringLiteral("dias_atraso"), QStringLiteral("Dias_atraso")}, {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")},
                       {QStringLiteral("banco"), QStringLiteral("Banco")}, {QStringLiteral("docag"), QStringLiteral("Agência")},
                       {QStringLiteral("doccc"), QStringLiteral("C.Corr")}, {QStringLiteral("doc_conta_id"), QStringLiteral("ID.Conta")},
                       {QStringLiteral("conta"), QStringLiteral("Conta")}, {QStringLiteral("doctccod"), QStringLiteral("ID.Cobrança")},
                       {QStringLiteral("cobranca"), QStringLiteral("Cobrança")}, {QStringLiteral("doccod"), QStringLiteral("ID.Doc")},
                       {QStringLiteral("docsta"), QStringLiteral("docsta")}, {QStringLiteral("docdsta"), QStringLiteral("docdsta")},
                       {QStringLiteral("docdesc"), QStringLiteral("Desc")}, {QStringLiteral("docjuros"), QStringLiteral("Juros")},
                       {QStringLiteral("docdbai"), QStringLiteral("docdbai")},
                       {QStringLiteral("docdevparcod"), qstrcmp(parte, "Pag") == 0 ? QStringLiteral("ID.Fornecedor") : QStringLiteral("ID.Cliente")},
                       {QStringLiteral("docfunparcod"), QStringLiteral("docfunparcod")}});
        // the descriptions are filled by the cell lookups, never typed
        if (TModeloDataSet *m = ModeloDaGrade(grade)) {
            // The columns are changed in a copy, so nothing takes effect until definirColunas
            // hands it back to the model.
            QList<TColunaGrade> colunas = m->colunas();
            for (TColunaGrade &c : colunas)
                if (QStringList{QStringLiteral("banco"), QStringLiteral("conta"), QStringLiteral("cobranca")}.contains(c.campo)) c.somenteLeitura = true;
            m->definirColunas(colunas);
        }
        auto *lookup = new TCriadorLookupGrid(grade);
        const bool receita = qstrcmp(parte, "Rec") == 0;
        // Runs after each opening of the list, because field flags, lookups, formats and change
        // handlers belong to the fields of that opening. The grid is captured by value: grade is a
        // reference parameter, and the lambda outlives this call, so it keeps its own copy of the
        // pointer.
        lista.Q.aposAbrir = [this, lookup, grade, receita](TDataSet &ds) {
            // Everything not named in CamposEditaveisPagDoc is locked, so document value, due date
            // and partner cannot be typed over.
            for (TCampo *c : ds.campos()) c->definirSomenteLeitura(!CamposEditaveisPagDoc().contains(c->nome()));
            // the cell lookups bind to the fields of the open list
            lookup->Colunas.clear();
            const QList<TColunaGrade> colunas = ModeloDaGrade(grade) ? ModeloDaGrade(grade)->colunas() : QList<TColunaGrade>{};
            // Finds a column by field name, so the column list above can be reordered without
            // touching the lookups. An unknown name gives -1.
            const auto coluna = [&colunas](const char *campo) {
                for (int i = 0; i < colunas.size(); ++i)
                    if (colunas[i].campo == QLatin1String(campo)) return i;
                return -1;
            };
            AdicionarPesquisaCodigoEfetivacao(*lookup, coluna("docbancod"), ds.campo(QStringLiteral("banco")), CodigoBanco);
            AdicionarPesquisaCodigoEfetivacao(*lookup, coluna("doctccod"), ds.campo(QStringLiteral("cobranca")), CodigoCobranca);
            const int colunaConta = coluna("doc_conta_id");
            // The account needs its own SQL because the permitted account types depend on the
            // side: 'E' and 'R' on the receivable grid, 'D', 'I', 'C' and 'S' on the payable one.
            // For other columns the callback leaves sql as it came.
            lookup->AdicionarColuna(colunaConta, {&ds.campo(QStringLiteral("conta"))}, [colunaConta, receita](QTableView *, int c, int tipo, QString &sql) {
                if (c == colunaConta) sql = SQLContaPagDoc(receita, tipo);
            });
            for (const char *nome : {"docv", "docdescb", "docjurosb", "valor_pag"})
                ds.campo(QLatin1String(nome)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
            RecalcularValorPagoAoMudar(ds);
            // A discount or interest typed in a row changes what that row pays, so totals and
            // difference are worked out again after the row is posted.
            ds.aposGravar = [this](TDataSet &) { CalcularDiferenca(); };
        };
        VincularLookupCodigo(cx, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                             QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {cxDes})
            ->SomenteNumeros = true;
        return grupo;
    };
    // This call is what gives DBGrid1, bbSelPag and the other payable-side members their values;
    // the signal connections further down depend on it.
    layout->addWidget(lado("Documentos a Pagar", DBGrid1, bbSelPag, LabelTotalPag, LabelTotalPagoPag, EditPagCxCod, EditPagCxDes, CheckPagAgrupLanc,
                           ListaPag, "DBGrid1", "Pag"),
                      1);
    layout->addWidget(lado("Documentos a Receber", DBGrid2, bbSelRec, LabelTotalRec, LabelTotalPagoRec, EditRecCxCod, EditRecCxDes,
                           CheckRecAgrupLanc, ListaRec, "DBGrid2", "Rec"),
                      1);

    GroupDiferenca = new QGroupBox(QStringLiteral("Diferença"), corpo());
    auto *g = new QGridLayout(GroupDiferenca);
    const auto edit = [this](const char *nome, bool leitura = false, int largura = 0) {
        return EditFiltro(QString::fromLatin1(nome), GroupDiferenca, leitura, largura);
    };
    EditDifValor = edit("EditDifValor", true, 120);
    EditTCCod = edit("EditTCCod", false, 60);
    EditTCDes = edit("EditTCDes", true);
    EditConta = edit("EditConta", false, 60);
    EditContaDes = edit("EditContaDes", true);
    EditCC_id = edit("EditCC_id", false, 60);
    EditCCDes = edit("EditCCDes", true);
    EditDifCxCod = edit("EditDifCxCod", false, 60);
    EditDifCxDes = edit("EditDifCxDes", true);
    EditBanco = edit("EditBanco", false, 60);
    EditAgencia = edit("EditAgencia", false, 80);
    EditContaCorrente = edit("EditContaCorrente", false, 100);
    EditDocCheque = edit("EditDocCheque", false, 120);
    // The date comes from the database's current_date rather than the workstation clock, as do the
    // other dates this form suggests.
    MEditVenc = DataFiltro(QStringLiteral("MEditVenc"), GroupDiferenca, SelecionarValor(QStringLiteral("select current_date")).toDate());
    g->addLayout(LinhaControles({rotulo("Valor"), EditDifValor, rotulo("Tipo de cobrança"), EditTCCod, EditTCDes, rotulo("Conta"), EditConta,
                                 EditContaDes}),
                 0, 0);
    g->addLayout(LinhaControles({rotulo("Centro de Custo"), EditCC_id, EditCCDes, rotulo("Caixa"), EditDifCxCod, EditDifCxDes,
                                 rotulo("Dt.Vencimento"), MEditVenc}),
                 1, 0);
    g->addLayout(LinhaControles({rotulo("Banco"), EditBanco, rotulo("Agência"), EditAgencia, rotulo("C.Corr."), EditContaCorrente,
                                 rotulo("Doc/Cheque"), EditDocCheque}),
                 2, 0);
    layout->addWidget(GroupDiferenca);

    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCod, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDes})->SomenteNumeros = true;
    // the difference's account: of receipts for a new receivable ("CRO"), else of payments
    auto *lookupConta = VincularLookupCodigo(EditConta, nullptr, SQLContaPagDoc(false, 1), SQLContaPagDoc(false, 2), {EditContaDes});
    lookupConta->SomenteNumeros = true;
    lookupConta->ProvedorSQL = [this](QWidget *, int tipo, QString &sql) {
        // The side is worked out at each lookup, since the totals keep changing while the user
        // marks rows. With 1.000,00 to pay and 1.200,00 to receive, the difference is a new
        // receivable of 200,00 and receipt accounts are offered; with the figures swapped, or
        // equal, payment accounts are. The comparison must agree with the one in
        // CalcularDiferenca.
        const bool receita = ListaRec.Total(QStringLiteral("valor_pag")) > ListaPag.Total(QStringLiteral("valor_pag"));
        sql = tipo == slDescricao || tipo == slLista ? SQLContaPagDoc(receita, tipo) : QString();
    };
    // cost centres of the company's last level
    auto *lookupCentro = VincularLookupCodigo(EditCC_id, nullptr, SQLPesquisaCodigoEfetivacao(CodigoCentroCusto, 1),
                                              SQLPesquisaCodigoEfetivacao(CodigoCentroCusto, 2), {EditCCDes});
    lookupCentro->ParametrosAdicionais = ParametrosPesquisaCodigoEfetivacao(CodigoCentroCusto);
    lookupCentro->SomenteNumeros = true;
    // the code edits take digits only (a blank opens the list)
    VincularLookupCodigo(EditDifCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditDifCxDes})
        ->SomenteNumeros = true;

    // every save records a new payment operation: the insert right
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    // Novo runs a query and has no handler of its own, hence the wrapper; Gravar catches the
    // failures of the payment call itself.
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // closing with a payment being typed asks to save it first (Esc asks to give it up)
    declararEdicaoRegistro({.editando = [this] { return m_aberto; }, .gravar = [this] { return Gravar(); }, .desistir = [this] { Limpar(); }});
    connect(bbSelPag, &QPushButton::clicked, this, [this] { AbrirBusca(true); });
    connect(bbSelRec, &QPushButton::clicked, this, [this] { AbrirBusca(false); });
    for (bool pagar : {true, false}) {
        QTableView *grade = pagar ? DBGrid1 : DBGrid2;
        connect(grade, &QAbstractItemView::doubleClicked, this, [this, pagar] { MarcarLinha(pagar); });
        // The first column holds the check mark, so its header marks or unmarks the whole list;
        // any other header starts a search in that column. Moving "check" away from index 0 would
        // break this test.
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, pagar, grade](int coluna) {
            if (coluna == 0) MarcarTodas(pagar);
            else BuscarNaColuna(grade, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
        });
        // a marked document is paid on a date: a cheque today, a payable on its due date when the company says so
        (pagar ? ListaPag : ListaRec).AoMarcar = [this, pagar](TDataSet &ds, bool marcado) {
            // Unmarking clears the date, so a document marked again later gets a fresh suggestion
            // instead of an old one. The due date applies to payables alone; receivables take the
            // current date whatever the company's setting.
            if (!marcado) ds.campo(QStringLiteral("docdpag")).limpar();
            else if (pagar && m_sugerirVencimento) ds.campo(QStringLiteral("docdpag")).definirValor(ds.campo(QStringLiteral("docdvenc")).valor());
            else ds.campo(QStringLiteral("docdpag")).definirValor(SelecionarValor(QStringLiteral("select current_date")));
        };
    }
    // Has to come last: it clears edits, check boxes and grids from every block above, and leaves
    // the form waiting for Novo.
    Limpar();
    resize(1300, 690);
}

// The one place that changes m_aberto, keeping the flag and the controls in step. Novo and Gravar
// are enabled in turn, never together. The difference box is left out because CalcularDiferenca
// controls it, as it also depends on the totals.
void TFormPagDoc::Habilitar(bool aberto)
{
    m_aberto = aberto;
    tbNovo->setEnabled(!aberto);
    tbGravar->setEnabled(aberto);
    for (QWidget *w : std::initializer_list<QWidget *>{DBGrid1, DBGrid2, bbSelPag, bbSelRec, CheckPagAgrupLanc, CheckRecAgrupLanc, EditPagCxCod,
                                                        EditRecCxCod})
        w->setEnabled(aberto);
    // Double click is deliberately absent from the edit triggers, as it marks the row through
    // MarcarLinha.
    for (QTableView *grade : {DBGrid1, DBGrid2})
        grade->setEditTriggers(aberto ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
}

// Habilitar(false) comes before CalcularDiferenca, which reads m_aberto to decide whether the
// difference box is enabled. MEditVenc is not reset here; Novo sets it when the next payment
// starts.
void TFormPagDoc::Limpar()
{
    ListaPag.Q.fechar();
    ListaRec.Q.fechar();
    for (QLineEdit *e : {EditPagCxCod, EditPagCxDes, EditRecCxCod, EditRecCxDes, EditDifValor, EditTCCod, EditTCDes, EditConta, EditContaDes, EditCC_id,
                         EditCCDes, EditDifCxCod, EditDifCxDes, EditBanco, EditAgencia, EditContaCorrente, EditDocCheque})
        e->clear();
    CheckPagAgrupLanc->setChecked(false);
    CheckRecAgrupLanc->setChecked(false);
    Habilitar(false);
    CalcularDiferenca();
}

void TFormPagDoc::Novo()
{
    // Checked again here, so a call that does not come from the button is covered too. When
    // refused, the form stays closed and unchanged.
    if (!exigirDireito(TDireito::Incluir)) return;
    Habilitar(true);
    MEditVenc->setDate(SelecionarValor(QStringLiteral("select current_date")).toDate());
}

// Takes the filters by value because the codes to exclude are appended to them; the search
// dialog's own copy stays as the user filled it. The side comes from f.pagar, not from the button
// that opened the search.
void TFormPagDoc::BuscarDocumentos(TFiltrosBuscaDocumentos f)
{
    TListaSelecao &lista = f.pagar ? ListaPag : ListaRec;
    // the cheques already listed are not offered twice
    if (!f.pagar && ListaRec.Q.ativo())
        for (ListaRec.Q.primeiro(); !ListaRec.Q.eof(); ListaRec.Q.proximo()) f.excluidos << ListaRec.Q.campo(QStringLiteral("doccod")).inteiro();
    // The current company is the query's parameter, while the user's filters travel separately as
    // conditions. The header flag is then reset, so the next click on the first header marks all
    // rows instead of unmarking them.
    lista.Selecionar(SQLBuscaDocumentos(f.pagar), {EmpresaAtual}, CondicoesBuscaDocumentos(f), OrdemBuscaDocumentos());
    (f.pagar ? m_tituloPag : m_tituloRec) = false;
    CalcularDiferenca();
}

void TFormPagDoc::AbrirBusca(bool pagar)
{
    if (!m_aberto) return;
    // The dialog lives on the stack and exec blocks until it closes, so the callback holding this
    // is used while the form still exists. Results arrive through that callback, not through the
    // value of exec.
    TFormBuscaDoc busca(pagar ? QStringLiteral("FORNECEDOR") : QStringLiteral("CLIENTE"),
                        [this](const TFiltrosBuscaDocumentos &f) { BuscarDocumentos(f); }, this);
    busca.exec();
}

// Acts on the list's current row; the index sent by the double click is not used. The guards cover
// a closed payment, a list not yet searched and a search without results.
void TFormPagDoc::MarcarLinha(bool pagar)
{
    TListaSelecao &lista = pagar ? ListaPag : ListaRec;
    if (!m_aberto || !lista.Q.ativo() || lista.Q.vazio()) return;
    ExecutarTratandoExcecao([&lista] { lista.MarcarDesmarcar(); });
    CalcularDiferenca();
}

void TFormPagDoc::MarcarTodas(bool pagar)
{
    TListaSelecao &lista = pagar ? ListaPag : ListaRec;
    if (!m_aberto || !lista.Q.ativo()) return;
    bool &titulo = pagar ? m_tituloPag : m_tituloRec;
    // The flag remembers the last header click, not the state of the rows. After a search the
    // first click marks all and shows "X", the second unmarks all; rows marked by hand in between
    // do not alter that sequence.
    titulo = !titulo;
    ExecutarTratandoExcecao([&lista, titulo] { lista.MarcarTodos(titulo); });
    if (TModeloDataSet *m = ModeloDaGrade(pagar ? DBGrid1 : DBGrid2)) m->definirTituloColuna(0, titulo ? QStringLiteral("X") : QStringLiteral(" "));
    CalcularDiferenca();
}

void TFormPagDoc::AtualizarTotais()
{
    LabelTotalPag->setText(QStringLiteral("Valor Total: ") + ListaPag.Total(QStringLiteral("docv")).paraTextoBR(2));
    LabelTotalPagoPag->setText(QStringLiteral("Valor Total a ser Pago: ") + ListaPag.Total(QStringLiteral("valor_pag")).paraTextoBR(2));
    LabelTotalRec->setText(QStringLiteral("Valor Total: ") + ListaRec.Total(QStringLiteral("docv")).paraTextoBR(2));
    LabelTotalPagoRec->setText(QStringLiteral("Valor Total a ser Pago: ") + ListaRec.Total(QStringLiteral("valor_pag")).paraTextoBR(2));
}

// Call it after anything that changes rows, marks or amounts. It refreshes the total labels first,
// then the difference, which is always shown as a positive amount with the title telling its
// direction.
void TFormPagDoc::CalcularDiferenca()
{
    AtualizarTotais();
    const Decimal p = ListaPag.Total(QStringLiteral("valor_pag")), r = ListaRec.Total(QStringLiteral("valor_pag"));
    // Needs rows on both sides: while one is closed or empty there is nothing to compare, so no
    // difference is shown even if the other side already has a total.
    const bool ambas = ListaPag.Q.ativo() && !ListaPag.Q.vazio() && ListaRec.Q.ativo() && !ListaRec.Q.vazio();
    if (p > r) GroupDiferenca->setTitle(QStringLiteral("Diferença - Novo Documento a Pagar"));
    else if (r > p) GroupDiferenca->setTitle(QStringLiteral("Diferença - Novo Documento a Receber"));
    // Paying 1.000,00 with 850,00 in cheques shows 150,00 under "Novo Documento a Pagar"; with
    // 1.100,00 in cheques it shows 100,00 under "Novo Documento a Receber". Equal totals leave the
    // edit blank, which in turn disables the box; the title then keeps its previous text.
    EditDifValor->setText(ambas && p != r ? (p > r ? p - r : r - p).paraTextoBR(2) : QString());
    GroupDiferenca->setEnabled(m_aberto && ambas && !EditDifValor->text().isEmpty());
}

// Asks for confirmation of unusual amounts on one side and returns false at the first answer other
// than yes. The loop stops right there, so the list's current row is the document in question.
bool TFormPagDoc::ConfirmarLado(TListaSelecao &lista, bool agrupar)
{
    for (lista.Q.primeiro(); !lista.Q.eof(); lista.Q.proximo()) {
        if (!lista.Marcado()) continue;
        const Decimal docv = lista.Q.campo(QStringLiteral("docv")).decimal();
        const QString doc = lista.Q.campo(QStringLiteral("doccod")).texto() + QStringLiteral(" - ") + lista.Q.campo(QStringLiteral("pardes")).texto();
        // Discount and interest are judged separately, each against the document's value. A
        // document of 1.000,00 with 150,00 of discount and 120,00 of interest therefore raises two
        // questions.
        if (ExcedeDezPorCento(docv, lista.Q.campo(QStringLiteral("docdescb")).decimal()) &&
            MostrarMensagem(QStringLiteral("Valor de descontos informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                            tmConfirmacao) != mrYes)
            return false;
        if (ExcedeDezPorCento(docv, lista.Q.campo(QStringLiteral("docjurosb")).decimal()) &&
            MostrarMensagem(QStringLiteral("Valor de juros informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                            tmConfirmacao) != mrYes)
            return false;
    }
    // Without grouping the answer is true at once and nothing is asked.
    return !agrupar ||
           MostrarMensagem(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?"), tmConfirmacao) ==
               mrYes;
}

// Returns true only after the payment went through and the form was cleared. The closing routine
// declared in the constructor relies on this result, so every refusal must return false and leave
// the entry open.
bool TFormPagDoc::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_aberto) return false;
    // A total of zero or less counts as nothing selected. The payable side is checked and
    // confirmed in full before the receivable side, so the user settles one side at a time.
    if (ListaPag.Total(QStringLiteral("valor_pag")) <= Decimal(0)) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento a Pagar."), tmInformacao);
        return false;
    }
    if (!ConfirmarLado(ListaPag, CheckPagAgrupLanc->isChecked())) return false;
    if (ListaRec.Total(QStringLiteral("valor_pag")) <= Decimal(0)) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento a Receber."), tmInformacao);
        return false;
    }
    if (!ConfirmarLado(ListaRec, CheckRecAgrupLanc->isChecked())) return false;
    TDiferencaPagamento dif;
    // A blank or non-numeric edit becomes 0 through toInt, so 0 reaches the service as "not
    // informed". These values are read whether or not a difference exists; judging them is left to
    // the service.
    dif.cobranca = EditTCCod->text().trimmed().toInt();
    dif.conta = EditConta->text().trimmed().toInt();
    dif.centroCusto = EditCC_id->text().trimmed().toInt();
    dif.caixa = EditDifCxCod->text().trimmed().toInt();
    dif.banco = EditBanco->text().trimmed().toInt();
    dif.vencimento = MEditVenc->date();
    dif.numero = EditDocCheque->text().trimmed();
    dif.agencia = EditAgencia->text().trimmed();
    dif.contaCorrente = EditContaCorrente->text().trimmed();
    try {
        // The marked rows are collected inside the try, so a failure while reading the cells is
        // reported the same way as one raised by the payment.
        TServicoPagamentoDocumentos().Pagar(EditPagCxCod->text().trimmed().toInt(), EditRecCxCod->text().trimmed().toInt(), DocumentosMarcadosPagDoc(ListaPag),
                                            DocumentosMarcadosPagDoc(ListaRec), dif, CheckPagAgrupLanc->isChecked(), CheckRecAgrupLanc->isChecked());
    } catch (const Excecao &e) {
        // nothing was written: the marks and values stay
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
        return false;
    }
    // Reached on success alone. Clearing earlier would lose the marks and typed values the user
    // needs to correct a refused payment.
    Limpar();
    return true;
}

void TFormPagDoc::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc during an open payment asks before discarding it, and any answer but yes keeps
    // everything. The key is zeroed through the reference before the question, so whoever passed
    // it no longer sees an Esc to act on. With no payment open, the base class handles the key as
    // usual.
    if (tecla == Qt::Key_Escape && m_aberto) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Limpar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
