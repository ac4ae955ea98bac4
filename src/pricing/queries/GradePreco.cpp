/*
 * Supplies three independent helpers to the price windows: a grid filled from a query, the state
 * of a search typed in a grid, and a filter row with code, list button and description. In a
 * search, entrarColuna sets the field and teclar edits the text; the caller then takes the
 * statement from sql and binds padrao to it.
 */
#include "pricing/queries/GradePreco.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

void PreencherGradePreco(QTableWidget *grade, TConsulta &consulta, const QList<TColunaGradePreco> &colunas)
{
    // the refill moves no search column of the window
    const QSignalBlocker bloqueio(grade);
    grade->clearContents();
    grade->setColumnCount(int(colunas.size()));
    QStringList titulos;
    for (const TColunaGradePreco &c : colunas) titulos << c.titulo;
    grade->setHorizontalHeaderLabels(titulos);
    grade->setRowCount(consulta.quantidadeLinhas());
    QList<int> indices;
    // Indexes are resolved once, before the row loop. A field with a negative index does not stop
    // the fill; its cells stay empty.
    for (const TColunaGradePreco &c : colunas) indices << consulta.indiceColuna(c.campo);
    int linha = 0;
    for (consulta.primeiro(); !consulta.eof(); consulta.proximo(), ++linha) {
        for (int i = 0; i < colunas.size(); ++i) {
            const TColunaGradePreco &c = colunas[i];
            const int col = indices[i];
            QString texto;
            if (col >= 0 && !consulta.nulo(col)) {
                const QVariant v = consulta.valor(col);
                // A format applies to decimals and integers, the latter converted to Decimal
                // first. A Decimal without format needs paraTexto, because QVariant has no text of
                // its own for that type; the rest uses toString, even when a format is given.
                texto = !c.formato.isEmpty() && v.metaType() == QMetaType::fromType<Decimal>() ? FormatarNumero(c.formato, v.value<Decimal>())
                        : !c.formato.isEmpty() && (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
                            ? FormatarNumero(c.formato, Decimal(v.toLongLong()))
                        : v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().paraTexto()
                                                                         : v.toString();
            }
            auto *item = new QTableWidgetItem(texto);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c.direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Set after the right alignment, so centring wins when a column asks for both.
            if (c.centro) item->setTextAlignment(Qt::AlignCenter);
            grade->setItem(linha, i, item);
        }
    }
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].largura > 0) grade->setColumnWidth(i, colunas[i].largura);
    // currentColumn is -1 when no cell is current, and the maximum turns that into column 0.
    // Otherwise the user's column is kept and only the row goes back to the first.
    if (grade->rowCount() > 0) grade->setCurrentCell(0, qMax(0, grade->currentColumn()));
}

QTableWidget *CriarGradePreco(QWidget *pai, const QString &nome)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setSectionsClickable(true);
    return g;
}

void TBuscaIncremental::entrarColuna(const QString &campo, bool colunaTexto)
{
    m_campo = campo;
    m_colunaTexto = colunaTexto;
    m_texto.clear();
}

bool TBuscaIncremental::teclar(QChar tecla)
{
    // The filter may replace the key with a null character, which the next line treats as no
    // change, like Enter and Escape.
    FiltrarTeclaPesquisa(tecla, m_colunaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico, false);
    if (tecla.isNull() || tecla == u'\r' || tecla == QChar(27)) return false;
    if (tecla == u'\b') {
        if (m_texto.isEmpty()) return false;
        m_texto.chop(1);
        return true;
    }
    if (tecla == u' ' && m_texto.isEmpty()) return false;
    // Text is kept in upper case: typing a, b and then backspace leaves "A", and the Contem
    // pattern is "%A%".
    m_texto += tecla.toUpper();
    return true;
}

QString TBuscaIncremental::padrao() const
{
    if (m_padrao == Padrao::Pesquisa) return PadraoPesquisa(m_texto, m_colunaTexto, m_campo);
    // The outer wildcards are added after the escaping, so they keep their LIKE meaning. An empty
    // text gives "%%", which matches every value that is not null.
    return QStringLiteral("%") + EscaparLike(m_texto) + QStringLiteral("%");
}

QString TBuscaIncremental::sql(const QString &base, bool descendente) const
{
    return m_campo.isEmpty() ? base : SQLOrdenadoPorCampo(base, m_campo, descendente);
}

// Text that is not one whole integer also gives 0: "12,15" does not parse as a number.
int TLinhaCodigoPreco::valor() const { return codigo ? codigo->text().trimmed().toInt() : 0; }

TLinhaCodigoPreco CriarLinhaCodigoPreco(QWidget *pai, const QString &nomeEdit, const QString &sqlDescricao, const QString &sqlLista)
{
    TLinhaCodigoPreco l;
    l.linha = new QWidget(pai);
    auto *h = new QHBoxLayout(l.linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    l.codigo = new QLineEdit(l.linha);
    l.codigo->setObjectName(nomeEdit);
    l.codigo->setMaximumWidth(90);
    // Drops the first four characters of the edit's name, so "EditDepCod" gives "bbDepCod". Names
    // passed in need a prefix of that length.
    l.botao = CriarBotaoLista(l.linha, QStringLiteral("bb") + nomeEdit.mid(4));
    l.botao->setEnabled(true);
    l.descricao = CriarEditDescricao(l.linha, nomeEdit + QStringLiteral("Des"));
    l.descricao->setMinimumWidth(160);
    h->addWidget(l.codigo);
    h->addWidget(l.botao);
    h->addWidget(l.descricao, 1);
    // The statements are captured by value because the lookup calls this function after the
    // present one has returned.
    l.lookup = TCriadorLookup::Create(l.codigo, {l.descricao}, l.botao, [sqlDescricao, sqlLista](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? sqlDescricao : sqlLista;
    });
    return l;
}
