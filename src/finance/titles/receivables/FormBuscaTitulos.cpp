/*
 * Runs a modal search over titles. The constructor builds the filter controls and the result grid,
 * Filtro turns their state into a TFiltroBuscaTitulo, and Selecionar runs the query made from it
 * and refills the grid. A selection starts from the button, from leaving a changed code, from a
 * click on a column title or from a key typed in the grid, which reaches Digitar through
 * eventFilter. The current grid column decides what typing searches, and EntrarColuna keeps that
 * choice. The title and company keys travel on the items of column 0, where Escolher reads them
 * before closing with accept.
 */
#include "finance/titles/receivables/FormBuscaTitulos.h"

#include "finance/titles/JanelaTitulos.h"

#include "finance/titles/receivables/BuscaTituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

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
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The grid's columns: the list's column, its title and its kind
struct TColunaBuscaTitulos {
    // Name of the column in the query result. Selecionar reads the cell by it, and it is also sent
    // as the search column and as the order column, so it has to match the query in all three
    // uses.
    const char *campo;
    const char *titulo;
    int tipo;   // 0 number, 1 text, 2 date (keeps the previous kind, not searched)
};

namespace {

// The position in this table is the grid column, and entry 0 is also the column searched when the
// dialog opens. Two entries are titled Cod: cprcod is the title's code and cprparcod the
// partner's.
const TColunaBuscaTitulos kColunasBuscaPagar[] = {
    {"cprcod", "Cod", 0},           {"cpr_notafiscal", "Nota Fiscal", 1}, {"cprdocnum", "Num.Doc", 1},   {"cprdocserie", "Serie", 1},
    {"cprdlan", "Dt.Lançamento", 2}, {"cprpgdvenc", "Dt.Vencimento", 2},  {"valor_parcela", "Valor", 0}, {"cprparcod", "Cod", 0},
    {"razao", "Razão", 1},          {"fantasia", "Fantasia", 1},          {"nossonumero", "NNúmero", 1}, {"cprobs", "Observação", 1},
};
// This side has 13 columns against 12 on the payable side: tcdes sits at index 6 and pushes
// valor_parcela and the rest one place to the right. Code that needs a given column has to compare
// campo, not a fixed index.
const TColunaBuscaTitulos kColunasBuscaReceber[] = {
    {"cprcod", "Cod", 0},           {"cpr_notafiscal", "Nota Fiscal", 1}, {"cprdocnum", "Num.Doc", 1},      {"cprdocserie", "Serie", 1},
    {"cprdlan", "Dt.Lançamento", 2}, {"cprpgdvenc", "Dt.Vencimento", 2},  {"tcdes", "Cobrança", 1},        {"valor_parcela", "Valor", 0},
    {"cprparcod", "Cod", 0},        {"razao", "Razão", 1},                {"fantasia", "Fantasia", 1},      {"nossonumero", "NNúmero", 1},
    {"cprobs", "Observação", 1},
};

// "1, 2,3" -> the charge types typed (one or several)
QList<int> CobrancasDigitadas(const QString &texto)
{
    // Parts that are not positive integers are dropped, because toInt gives 0 for them: "1, x,3"
    // gives 1 and 3. An empty text gives an empty list, which stands for no charge type chosen.
    QList<int> r;
    for (const QString &parte : texto.split(u',', Qt::SkipEmptyParts))
        if (const int c = parte.trimmed().toInt(); c > 0) r << c;
    return r;
}

} // namespace

// The side is fixed here for the life of the dialog. The column table and its length have to be
// picked by the same test, since the loops over the columns rely on the count to stay inside the
// table.
TFormBuscaTitulos::TFormBuscaTitulos(bool receber, QWidget *pai)
    : QDialog(pai), m_receber(receber), m_colunas(receber ? kColunasBuscaReceber : kColunasBuscaPagar),
      m_quantidadeColunas(receber ? int(std::size(kColunasBuscaReceber)) : int(std::size(kColunasBuscaPagar)))
{
    auto *layout = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto *g = new QGridLayout(filtro);
    const auto edit = [filtro](const char *nome, bool leitura = false) { return EditJanelaTitulos(QString::fromLatin1(nome), filtro, leitura); };
    EditDev = edit("EditDev");
    EditDevDes = edit("EditDevDes", true);
    EditDevFan = edit("EditDevFan", true);
    EditUsu = edit("EditUsu");
    EditUsuDes = edit("EditUsuDes", true);
    EditNota = edit("EditNota");
    EditNumDoc = edit("EditNumDoc");
    EditNN = edit("EditNN");
    EditVl = edit("EditVl");
    EditEmp = edit("EditEmp");
    EditEmpDes = edit("EditEmpDes", true);
    EditEmpFan = edit("EditEmpFan", true);
    const auto lista = [filtro](const char *nome) {
        auto *b = new QToolButton(filtro);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    bbDev = lista("bbDev");
    bbUsu = lista("bbUsu");
    bbEmp = lista("bbEmp");
    bbCob = lista("bbCob");
    bbContaC = lista("bbContaC");
    // digits only in the invoice number, a decimal value in the value
    EditNota->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditNota));
    // Takes thousands points and up to four decimals, as in 1.234,5678. Filtro turns the text into
    // a number with TextoParaValor.
    EditVl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*(,[0-9]{0,4})?")), EditVl));
    EditCob = edit("EditCob");
    EditCobDes = edit("EditCobDes", true);
    EditContaC = edit("EditContaC");
    EditContaCDes = edit("EditContaCDes", true);
    int l = 0;
    // Collected here to be hidden together once the filter is built. The controls exist on both
    // sides, so code that touches them needs no null check, and Filtro leaves their values out on
    // the receivable side.
    QList<QWidget *> soPagar{EditContaC, EditContaCDes, bbContaC};   // the payable-only filters
    for (auto [rotulo, cod, botao, des, fan] :
         {std::tuple<const char *, QLineEdit *, QToolButton *, QLineEdit *, QLineEdit *>{"Parceiro", EditDev, bbDev, EditDevDes, EditDevFan},
          {"Usuário", EditUsu, bbUsu, EditUsuDes, nullptr},
          {"Empresa", EditEmp, bbEmp, EditEmpDes, EditEmpFan},
          {"Cobrança", EditCob, bbCob, EditCobDes, nullptr},
          {"Conta Contábil", EditContaC, bbContaC, EditContaCDes, nullptr}}) {
        auto *r = new QLabel(QString::fromUtf8(rotulo), filtro);
        if (cod == EditContaC) soPagar << r;
        auto *linha = new QHBoxLayout;
        linha->addWidget(cod);
        linha->addWidget(botao);
        g->addWidget(r, l, 0);
        g->addLayout(linha, l, 1);
        auto *nomes = new QHBoxLayout;
        nomes->addWidget(des, 2);
        if (fan) nomes->addWidget(fan, 1);
        g->addLayout(nomes, l, 2);
        ++l;
    }
    for (auto [rotulo, e] : {std::pair<const char *, QLineEdit *>{"Nota", EditNota}, {"Num.Doc.", EditNumDoc}, {"N.Número", EditNN}, {"Valor", EditVl}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), l, 0);
        g->addWidget(e, l, 1);
        ++l;
    }
    auto *periodo = new QGroupBox(QStringLiteral("Período"), filtro);
    auto *lp = new QHBoxLayout(periodo);
    // Today is asked of the database, so the proposed period, from seven days ago until today,
    // follows the server's calendar and not the workstation's clock.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DTPVenc1 = new QDateEdit(hoje.addDays(-7), periodo);
    DTPVenc1->setObjectName(QStringLiteral("DTPVenc1"));
    DTPVenc2 = new QDateEdit(hoje, periodo);
    DTPVenc2->setObjectName(QStringLiteral("DTPVenc2"));
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    cbTDT = new QComboBox(periodo);
    cbTDT->setObjectName(QStringLiteral("cbTDT"));
    // The order of the items is part of the filter, because Filtro sends the index: 0 Lançamento,
    // 1 Vencimento and, on the payable side, 2 Emissão. Inserting an item in the middle would
    // change the meaning of the others.
    cbTDT->addItems({QStringLiteral("Lançamento"), QStringLiteral("Vencimento")});
    if (!receber) cbTDT->addItem(QStringLiteral("Emissão"));
    for (QWidget *w : std::initializer_list<QWidget *>{cbTDT, DTPVenc1, DTPVenc2, CheckQData}) lp->addWidget(w);
    g->addWidget(periodo, 0, 3, 2, 1);
    rgTipo = new QComboBox(filtro);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    rgTipo->addItems({QStringLiteral("Todos"), QStringLiteral("Aprovados"), QStringLiteral("Pendentes")});
    auto *rotuloTipo = new QLabel(QStringLiteral("Tipo"), filtro);
    g->addWidget(rotuloTipo, 2, 3);
    g->addWidget(rgTipo, 3, 3);
    soPagar << rgTipo << rotuloTipo;
    if (receber)
        for (QWidget *w : soPagar) w->hide();
    bbSelecionar = new QPushButton(QStringLiteral("Selecionar"), filtro);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    g->addWidget(bbSelecionar, 4, 3);
    layout->addWidget(filtro);

    DBGridB = new QTableWidget(0, m_quantidadeColunas, this);
    DBGridB->setObjectName(QStringLiteral("DBGridB"));
    QStringList titulos;
    for (int c = 0; c < m_quantidadeColunas; ++c) titulos << QString::fromUtf8(m_colunas[c].titulo);
    DBGridB->setHorizontalHeaderLabels(titulos);
    DBGridB->verticalHeader()->hide();
    DBGridB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridB->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Keys pressed in the grid pass through eventFilter before the table handles them. Without it
    // the table would use typed letters for its own keyboard search among the rows shown.
    DBGridB->installEventFilter(this);
    layout->addWidget(DBGridB, 1);
    auto *status = new QHBoxLayout;
    StatusBusca = new QLabel(this);
    StatusBusca->setObjectName(QStringLiteral("StatusBusca"));
    StatusTexto = new QLabel(this);
    StatusTexto->setObjectName(QStringLiteral("StatusTexto"));
    status->addWidget(StatusBusca);
    status->addWidget(StatusTexto, 1);
    layout->addLayout(status);

    // the logged company by default
    EditEmp->setText(QString::number(EmpresaAtual));
    EditEmpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join emp on parcod = empparcod where parcod = :0"), EmpresaAtual)));
    // several charge types (typed "1,2") read "VÁRIOS"; chosen from the list, the edit reads
    // "VÁRIOS" and the description keeps the codes
    const auto descreverCobranca = [this] {
        // With VÁRIOS in the edit, the description holds the codes that Filtro needs, and
        // describing again would overwrite them. Typed codes are the reverse case: "1,2" stays in
        // the edit and VÁRIOS goes to the description.
        if (EditCob->text() == TextoVarios) return;
        const QList<int> cobrancas = CobrancasDigitadas(EditCob->text());
        EditCobDes->setText(cobrancas.size() > 1 ? TextoVarios
                            : cobrancas.isEmpty() ? QString()
                                                  : ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), cobrancas.first())));
    };
    connect(EditCob, &QLineEdit::editingFinished, this, descreverCobranca);
    // the lookups: a changed code described on leaving (an unknown one lists), the button and a space list
    VincularLookupCodigo(EditDev, bbDev, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJ/CPF\","
                                        " mundes as \"Município\", parbai as \"Bairro\", parrua as \"Endereço\", parfone as \"Fone\", parcel as \"Celular\""
                                        " from par left join mun on muncod = parmuncod where pardes like :0 order by pardes"),
                         {EditDevDes, EditDevFan});
    VincularLookupCodigo(EditUsu, bbUsu, QStringLiteral("select pardes, parfan from par join usu on parcod = usufunparcod where parcod = :0"),
                         QStringLiteral("select distinct parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJ\""
                                        " from par join usu on parcod = usufunparcod where pardes like :0 order by 2"),
                         {EditUsuDes});
    VincularLookupCodigo(EditEmp, bbEmp, QStringLiteral("select pardes, parfan from par join emp on parcod = empparcod where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJ\""
                                        " from par join emp on parcod = empparcod where pardes like :0 order by pardes"),
                         {EditEmpDes, EditEmpFan});
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditCob, bbCob, cobranca.sqlDescricao, cobranca.sqlLista, {EditCobDes})->MultiplaSelecao = true;
    const TLookupFinanceiro conta = LookupFinanConta();
    VincularLookupCodigo(EditContaC, bbContaC, conta.sqlDescricao, conta.sqlLista, {EditContaCDes});
    // leaving a code other than the one of the last selection selects again
    const QList<std::tuple<QLineEdit *, QString, QList<QWidget *>>> descricoes{
        {EditDev, QStringLiteral("select pardes, parfan from par where parcod = :0"), {EditDevDes, EditDevFan}},
        {EditUsu, QStringLiteral("select pardes from par join usu on parcod = usufunparcod where parcod = :0"), {EditUsuDes}},
        {EditEmp, QStringLiteral("select pardes, parfan from par join emp on parcod = empparcod where parcod = :0"), {EditEmpDes, EditEmpFan}},
        {EditCob, QString(), {}},
        {EditContaC, conta.sqlDescricao, {EditContaCDes}}};
    for (const auto &[e, sql, nomes] : descricoes) {
        if (e == EditContaC && receber) continue;
        // Everything the handler needs is captured by copy, since the list it comes from ends with
        // the constructor while the connection stays.
        connect(e, &QLineEdit::editingFinished, this, [this, e, sql, nomes] {
            // Compared with the code stored by the last Selecionar, so tabbing through unchanged
            // filters runs no query. Nothing is stored before the first selection, so leaving the
            // company edit with its proposed code already selects.
            if (e->text().trimmed() == m_codigosSelecionados.value(e)) return;
            if (!sql.isEmpty()) {
                // An empty, zero or non-numeric code clears the names, so those of the previous
                // code do not stay beside it.
                const int codigo = e->text().trimmed().toInt();
                if (codigo > 0) PreencherDescricao(sql, codigo, nomes);
                else
                    for (QWidget *w : nomes) static_cast<QLineEdit *>(w)->clear();
            }
            Selecionar();
        });
    }
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormBuscaTitulos::OrdenarPorColuna);
    DBGridB->horizontalHeader()->setSectionsClickable(true);
    connect(bbSelecionar, &QPushButton::clicked, this, &TFormBuscaTitulos::Selecionar);
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] { Escolher(); });
    // Moving up or down inside a column keeps the text typed so far; changing column starts a new
    // search.
    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int anterior) {
        if (coluna != anterior) EntrarColuna(coluna);
    });
    // Called by hand because the grid is still empty: it has no current cell, so no signal has set
    // the search column and its label.
    EntrarColuna(0);
    resize(1200, 640);
}

// Reads the dialog without changing it. Account and situation keep the defaults of the structure
// on the receivable side.
TFiltroBuscaTitulo TFormBuscaTitulos::Filtro() const
{
    TFiltroBuscaTitulo f;
    f.receber = m_receber;
    f.empresa = EditEmp->text().trimmed().toInt();
    f.parceiro = EditDev->text().trimmed().toInt();
    f.usuario = EditUsu->text().trimmed().toInt();
    if (!m_receber) f.conta = EditContaC->text().trimmed().toInt();
    // The codes come from wherever they were left: "1,2" typed in the edit gives 1 and 2, and
    // VÁRIOS in the edit with "1,2" in the description gives the same two.
    f.cobrancas = CobrancasDigitadas(EditCob->text() == TextoVarios ? EditCobDes->text() : EditCob->text());
    f.nota = EditNota->text();
    f.numeroDocumento = EditNumDoc->text();
    f.nossoNumero = EditNN->text();
    // A separate flag tells an empty edit, which means no filter by value, from a typed 0.
    f.comValor = !EditVl->text().trimmed().isEmpty();
    if (f.comValor) f.valor = TextoParaValor(EditVl->text());
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = cbTDT->currentIndex();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    if (!m_receber) f.situacao = rgTipo->currentIndex();
    f.colunaBusca = m_coluna;
    f.textoBusca = m_texto;
    f.colunaOrdem = m_ordem;
    f.descendente = m_descendente;
    return f;
}

void TFormBuscaTitulos::OrdenarPorColuna(int coluna)
{
    if (coluna < 0 || coluna >= m_quantidadeColunas) return;
    const QString campo = QString::fromLatin1(m_colunas[coluna].campo);
    // the same column again, while ascending, turns it descending
    m_descendente = campo == m_ordem && !m_descendente;
    // Stored after the direction is worked out, because that compares with the previous column.
    // The first click on Valor gives ascending, the second descending, the third ascending again,
    // and another column starts ascending.
    m_ordem = campo;
    // Also clears the typed text, so the list ordered next is the full result of the filters. For
    // a date column the order changes while the search column stays the previous one.
    EntrarColuna(coluna);
    Selecionar();
    // Puts the cursor in the clicked column, so that typing goes on there. Row -1 leaves no
    // current cell when nothing was found.
    DBGridB->setCurrentCell(DBGridB->rowCount() > 0 ? 0 : -1, coluna);
}

void TFormBuscaTitulos::Selecionar()
{
    // Stored before the query runs, so a selection that fails is not repeated when the same code
    // is left again.
    for (QLineEdit *e : {EditDev, EditUsu, EditEmp, EditCob, EditContaC}) m_codigosSelecionados.insert(e, e->text().trimmed());
    try {
        const TFiltroSQL sql = SQLBuscaTituloReceber(Filtro());
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        // Reached after the query has opened. If opening fails, the grid keeps the rows of the
        // previous selection under the warning.
        DBGridB->setRowCount(q.quantidadeLinhas());
        for (q.primeiro(); !q.eof(); q.proximo()) {
            const int l = q.linha();
            const bool pendente = q.texto(QStringLiteral("cprsta")).trimmed() == QLatin1String("P");
            for (int c = 0; c < m_quantidadeColunas; ++c) {
                const auto &col = m_colunas[c];
                const QString campo = QString::fromLatin1(col.campo);
                QString texto;
                if (col.tipo == 2) texto = q.nulo(campo) ? QString() : q.data(campo).toString(QStringLiteral("dd/MM/yyyy"));
                else if (campo == QLatin1String("valor_parcela")) texto = q.decimal(campo).paraTextoBR(2);
                else texto = q.texto(campo).trimmed();
                auto *item = new QTableWidgetItem(texto);
                if (col.tipo == 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (pendente) item->setForeground(Qt::red);   // pending titles in red
                // Both keys are kept as item data, since the company is not a column of the grid
                // and a title is identified by its code together with its company. Escolher
                // depends on these two roles.
                if (c == 0) {
                    item->setData(Qt::UserRole, q.inteiro(QStringLiteral("cprcod")));
                    item->setData(Qt::UserRole + 1, q.inteiro(QStringLiteral("cprempparcod")));
                }
                DBGridB->setItem(l, c, item);
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormBuscaTitulos::EntrarColuna(int coluna)
{
    // Column -1 arrives when the grid loses its current cell, for instance when a search finds
    // nothing. Leaving early keeps the typed text, so Backspace can still shorten it.
    if (coluna < 0 || coluna >= m_quantidadeColunas) return;
    const auto &c = m_colunas[coluna];
    StatusBusca->setText(QStringLiteral("Busca por ") + QString::fromUtf8(c.titulo).toUpper() + u':');
    m_texto.clear();
    StatusTexto->clear();
    if (c.tipo == 2) return;   // dates are not searched: the previous column stays
    // Chooses which keys Digitar takes: a text column accepts text, any other searchable column
    // numeric input.
    m_colunaTexto = c.tipo == 1;
    m_coluna = QString::fromLatin1(c.campo);
}

void TFormBuscaTitulos::Digitar(QChar tecla)
{
    if (tecla == QChar(u'\r') || tecla == QChar(u'\n')) {
        Escolher();
        return;
    }
    if (tecla == QChar(0x1b)) {
        reject();
        return;
    }
    // Works on the local copy of the key. A key the column does not take comes back null and is
    // dropped below without running a query.
    FiltrarTeclaPesquisa(tecla, m_colunaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico, false);
    if (tecla.isNull()) return;
    if (tecla == QChar(u'\b')) m_texto.chop(1);
    else if (tecla == QChar(u' ')) {
        // A space counts inside the text, as between two words of a name, and is ignored at the
        // start.
        if (!m_texto.isEmpty()) m_texto += tecla;
    } else {
        m_texto += tecla.toUpper();
    }
    StatusTexto->setText(m_texto);
    // The query runs again for each accepted key, so the search covers the database and not just
    // the rows shown. Backspace widens the result in the same way.
    Selecionar();
}

void TFormBuscaTitulos::Escolher()
{
    // Without a current row the first one is taken, so Enter right after a search picks the top
    // result. With an empty grid the dialog stays open.
    const int l = DBGridB->currentRow() >= 0 ? DBGridB->currentRow() : (DBGridB->rowCount() > 0 ? 0 : -1);
    if (l < 0 || !DBGridB->item(l, 0)) return;
    m_titulo = DBGridB->item(l, 0)->data(Qt::UserRole).toInt();
    m_empresa = DBGridB->item(l, 0)->data(Qt::UserRole + 1).toInt();
    accept();
}

bool TFormBuscaTitulos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGridB && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Escolher();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            Digitar(QChar(u'\b'));
            return true;
        }
        // Arrow keys carry no printable text and go on to the table, which moves the cursor; that
        // in turn may change the search column.
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            Digitar(k->text().at(0));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
