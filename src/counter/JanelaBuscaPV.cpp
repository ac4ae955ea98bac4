/*
 * Fills the search grid and turns keys and filter codes into searches, on behalf of windows that
 * own all the state. Rows and columns come as vectors whose indexes match the grid's, so a window
 * must keep the list it last showed for the row choice to be right. Entering a column fixes the
 * one searched and empties the typed text; each accepted key then changes that text and calls the
 * window's search. Filter codes are first mapped to a field and its name edits, and that pair
 * drives the describing, listing and clearing.
 */
#include "counter/JanelaBuscaPV.h"

#include "framework/crud/BarraStatus.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "counter/BuscaProBalcao.h"

#include <QCheckBox>
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

QString TextoCampoBuscaPV(const TLinhaBuscaPV &l, const char *campo)
{
    // Wrapped so that the comparisons below look at the characters; two bare pointers would
    // compare addresses. An unknown field gives an empty cell.
    const QLatin1String c(campo);
    if (c == QLatin1String("pvempparcod")) return QString::number(l.pvempparcod);
    if (c == QLatin1String("pvcod")) return QString::number(l.pvcod);
    if (c == QLatin1String("pvcadhorario")) return l.pvcadhorario.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (c == QLatin1String("cliente")) return l.cliente;
    if (c == QLatin1String("pvvltotal")) return l.pvvltotal.paraTextoBR(2);
    if (c == QLatin1String("pvvltotalate")) return l.pvvltotalate.paraTextoBR(2);
    if (c == QLatin1String("cob")) return l.cob;
    if (c == QLatin1String("plpg")) return l.plpg;
    if (c == QLatin1String("opnf")) return l.opnf;
    if (c == QLatin1String("pvsta")) return l.pvsta;
    if (c == QLatin1String("fantasia")) return l.fantasia;
    if (c == QLatin1String("rca")) return l.rca;
    if (c == QLatin1String("localidade")) return l.localidade;
    if (c == QLatin1String("cidade")) return l.cidade;
    if (c == QLatin1String("uf")) return l.uf;
    return {};
}

void MostrarPedidosBuscaPV(QTableWidget *grade, const std::vector<TLinhaBuscaPV> &linhas, const std::vector<TColunaBuscaPV> &colunas,
                           int coluna, bool pretoDaGrade)
{
    // The grid emits no signals until the function returns, not even for the current cell set at
    // the end, so its handlers never run over half-filled rows.
    const QSignalBlocker bloqueio(grade);
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const int rgb = CorStatusBuscaPV(linhas[size_t(r)].pvsta);
        // The top byte is the alpha, set to opaque: 0x00FF0000 becomes 0xFFFF0000.
        const QColor cor = QColor::fromRgb(QRgb(0xFF000000u | unsigned(rgb)));
        for (int c = 0; c < grade->columnCount(); ++c) {
            // A grid with more columns than the list describes gets blank cells there instead of a
            // read past the vector. The grid owns the item once it is set.
            auto *item = new QTableWidgetItem(c < int(colunas.size()) ? TextoCampoBuscaPV(linhas[size_t(r)], colunas[size_t(c)].campo) : QString());
            if (rgb != 0 || !pretoDaGrade) item->setForeground(cor);
            grade->setItem(r, c, item);
        }
    }
    if (!linhas.empty()) grade->setCurrentCell(0, coluna);
}

QStringList CodigosMarcadosBuscaPV(std::initializer_list<std::pair<QCheckBox *, const char *>> caixas)
{
    QStringList codigos;
    for (const auto &[caixa, codigo] : caixas)
        if (caixa->isChecked()) codigos << QLatin1String(codigo);
    return codigos;
}

QStringList TitulosGradeBusca(const std::vector<TColunaBuscaPV> &colunas)
{
    QStringList t;
    for (const auto &c : colunas) t << QString::fromUtf8(c.titulo);
    return t;
}

void EntrarColunaGradeBusca(TBarraStatus *barra, const std::vector<TColunaBuscaPV> &colunas, int coluna, int &atual, QString &digitado)
{
    // Qt reports column -1 when the grid loses its current cell; the column and text in use then
    // survive.
    if (coluna < 0 || coluna >= int(colunas.size())) return;
    atual = coluna;
    digitado.clear();
    barra->definirTextoPainel(0, QStringLiteral("Busca por ") + QString::fromUtf8(colunas[size_t(coluna)].titulo).toUpper() + u':');
    barra->definirTextoPainel(1, QString());
}

bool TeclaGradeBusca(QKeyEvent *k, const std::vector<TColunaBuscaPV> &colunas, int &coluna, QString &digitado, TBarraStatus *barra,
                     const std::function<void()> &escolher, const std::function<void()> &desistir,
                     const std::function<void(int, const QString &)> &pesquisar)
{
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        escolher();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        desistir();
        return true;
    }
    QChar tecla;
    // Backspace is recognised by its key because its text is a control character, which the
    // printable test would turn away. Keys such as the arrows return false, so the caller can
    // leave them to the grid.
    if (k->key() == Qt::Key_Backspace) tecla = u'\b';
    else if (!k->text().isEmpty() && k->text()[0].isPrint()) tecla = k->text()[0];
    else return false;
    // The column must already be a valid index here, as EntrarColunaGradeBusca ensures for those
    // it stores.
    tecla = FiltrarTeclaBusca(tecla, colunas[size_t(coluna)].texto);
    if (tecla.isNull()) return true;
    // Typing "a" and "b" gives "AB", and Backspace then gives "A". With nothing typed, Backspace
    // and a blank leave the text empty, but the search still runs and lists without a narrowing
    // text.
    if (tecla == u'\b') digitado.chop(1);
    else if (!(tecla == u' ' && digitado.isEmpty())) digitado += tecla.toUpper();
    barra->definirTextoPainel(1, digitado);
    // the list shown again moves the current cell: the column and the text typed stay
    const int c = coluna;
    // The search gets this copy, not the caller's string: if it enters a column again, that string
    // is emptied while the search may still be reading it.
    const QString d = digitado;
    pesquisar(c, d);
    coluna = c;
    digitado = d;
    return true;
}

bool EscolherPedidoBuscaPV(const QTableWidget *grade, const std::vector<TLinhaBuscaPV> &linhas, const std::function<void(int, int)> &carregar)
{
    const int r = grade->currentRow();
    // The row number is used directly as an index into the list, so the grid must not be sorted
    // apart from it.
    if (linhas.empty() || r < 0 || r >= int(linhas.size())) return false;
    if (carregar) carregar(linhas[size_t(r)].pvcod, linhas[size_t(r)].pvempparcod);
    return true;
}

TCodigoFiltroBuscaPV CodigoFiltroBuscaPV(const TEdicoesFiltroBuscaPV &e, const QLineEdit *codigo)
{
    if (codigo == e.cliente) return {QStringLiteral("cliente"), {e.clienteNome, e.clienteFantasia}};
    // the loading's names are its driver's: the name in "Motorista"
    if (codigo == e.carregamento) return {QStringLiteral("carregamento"), {e.motorista}};
    // Any edit other than the two above is taken as the seller's.
    return {QStringLiteral("rca"), {e.rcaNome}};
}

bool DescreverCodigoBuscaPV(QLineEdit *codigo, const TCodigoFiltroBuscaPV &filtro)
{
    // Tested before the general lookup, which would treat the missing driver as a code not found
    // and open the list. Clearing removes the names of the code typed before.
    if (filtro.campo == QLatin1String("carregamento") && CarregamentoSemMotoristaBuscaPV(codigo->text())) {
        LimparDescricoesBuscaPV(filtro);
        return true;
    }
    const TSQLFiltroBuscaPV sql = SQLFiltroBuscaPV(filtro.campo);
    return BuscarCodigoDigitado(nullptr, codigo, filtro.descricoes, sql.descricao, sql.lista, nullptr);
}

bool ListarCodigoBuscaPV(QLineEdit *codigo, const TCodigoFiltroBuscaPV &filtro)
{
    return PesquisarCodigoSemFonte({codigo}, filtro.descricoes, SQLFiltroBuscaPV(filtro.campo).lista);
}

void LimparDescricoesBuscaPV(const TCodigoFiltroBuscaPV &filtro)
{
    // The cast gives null for a widget that is not a line edit, and for a null entry, so both are
    // passed over.
    for (QWidget *w : filtro.descricoes)
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
}
