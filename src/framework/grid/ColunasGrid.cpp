/*
 * Saves a grid's column layout to an XML file and puts it back. Saving reads the header and model
 * into the holder's list and writes that list; loading parses the file into the list and then
 * replays it on the header. Both directions get their path from ArquivoColunasGrid, so a load
 * finds what a save wrote for the same user and name.
 */
#include "framework/grid/ColunasGrid.h"

#include "framework/data/CamposModelo.h"
#include "framework/core/Excecao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/ArquivoGerado.h"
#include "framework/session/Sessao.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {
// The name becomes part of a path. The pattern wants 1 to 100 letters, digits, "_", "." or "-",
// not starting with "." or "-", and the second test refuses ".." inside: "vendas.itens" passes,
// while "../x" and "a..b" raise.
QString NomeSeguro(const QString &nome, const QString &oQue)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,99}$"));
    if (!simples.match(nome).hasMatch() || nome.contains(QLatin1String("..")))
        throw Excecao(QStringLiteral("Nome inválido para %1: \"%2\".").arg(oQue, nome));
    return nome;
}

QString PastaUsuario()
{
    // " CAIXA1 " and "caixa1" share one folder; a blank user gets "_", which NomeSeguro accepts.
    const QString usuario = UsuarioLogado.trimmed().isEmpty() ? QStringLiteral("_") : UsuarioLogado.trimmed().toLower();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return base + QStringLiteral("/grades/") + NomeSeguro(usuario, QStringLiteral("o usuário"));
}

QString Booleano(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

QString ArquivoColunasGrid(const QString &nomeArquivo)
{
    return PastaUsuario() + u'/' + NomeSeguro(nomeArquivo, QStringLiteral("o arquivo de colunas")) + QStringLiteral(".xml");
}

void SalvarColunasGrid(TColunasGrid &holder)
{
    // The path is worked out before the list is cleared, so a refused name raises with the holder
    // untouched.
    const QString arquivo = ArquivoColunasGrid(holder.NomeArquivo);
    holder.Colunas.clear();
    QTableView *g = holder.Grid;
    QAbstractItemModel *m = g ? g->model() : nullptr;
    if (m) {
        QHeaderView *h = g->horizontalHeader();
        // c is the logical column and visualIndex its place on screen: with A, B, C and C dragged
        // to the front, A is saved with 1, B with 2 and C with 0. A hidden section reports size 0,
        // so that is the width saved for it.
        for (int c = 0; c < m->columnCount(); ++c)
            holder.Colunas << TDadosColuna{h->visualIndex(c), NomeCampoColuna(m, c), m->headerData(c, Qt::Horizontal).toString(),
                                           h->sectionSize(c), !h->isSectionHidden(c)};
    }
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()))
        throw Excecao(QStringLiteral("Não foi possível criar a pasta de \"%1\".").arg(arquivo));
    // through the generated-file writer: a link at the name is replaced, never written through
    TArquivoGerado f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) throw Excecao(f.errorString());
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("Configuracao"));
    x.writeStartElement(QStringLiteral("DadosGrid"));
    x.writeTextElement(QStringLiteral("NomeArquivo"), holder.NomeArquivo);
    x.writeStartElement(QStringLiteral("DadosColunas"));
    x.writeAttribute(QStringLiteral("Count"), QString::number(holder.Colunas.size()));
    for (const TDadosColuna &c : std::as_const(holder.Colunas)) {
        x.writeStartElement(QStringLiteral("Item"));
        x.writeTextElement(QStringLiteral("IndexColuna"), QString::number(c.IndexColuna));
        x.writeTextElement(QStringLiteral("NomeCampo"), c.NomeCampo);
        x.writeTextElement(QStringLiteral("Descricao"), c.Descricao);
        x.writeTextElement(QStringLiteral("Tamanho"), QString::number(c.Tamanho));
        x.writeTextElement(QStringLiteral("Visivel"), Booleano(c.Visivel));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    if (x.hasError()) throw Excecao(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
    if (!f.commit()) throw Excecao(f.errorString());
}

namespace {
// Fields may come in any order within an Item; one that is missing keeps its default from
// TDadosColuna, and elements outside an Item, like NomeArquivo, are passed over.
QList<TDadosColuna> LerItens(QFile &f)
{
    QList<TDadosColuna> itens;
    QXmlStreamReader x(&f);
    TDadosColuna atual;
    bool dentro = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto nome = x.name();
            if (nome == QLatin1String("Item")) {
                atual = TDadosColuna();
                dentro = true;
            } else if (dentro) {
                // Reads through the field's own end tag, for unknown names too. A nested element
                // makes the reader fail, which ends the loop and raises below.
                const QString t = x.readElementText();
                if (nome == QLatin1String("IndexColuna")) atual.IndexColuna = t.toInt();
                else if (nome == QLatin1String("NomeCampo")) atual.NomeCampo = t;
                else if (nome == QLatin1String("Descricao")) atual.Descricao = t;
                else if (nome == QLatin1String("Tamanho")) atual.Tamanho = t.toInt();
                else if (nome == QLatin1String("Visivel")) atual.Visivel = t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("Item")) {
            itens << atual;
            dentro = false;
        }
    }
    if (x.hasError()) throw Excecao(QStringLiteral("Arquivo de colunas inválido: \"%1\" (%2).").arg(f.fileName(), x.errorString()));
    return itens;
}
} // namespace

bool CarregarColunasGrid(TColunasGrid &holder)
{
    QFile f(ArquivoColunasGrid(holder.NomeArquivo));
    if (!f.exists()) return false;
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível ler \"%1\": %2").arg(f.fileName(), f.errorString()));
    // Assigned only once the whole file has parsed, so a malformed one leaves the old list.
    holder.Colunas = LerItens(f);
    QTableView *g = holder.Grid;
    QAbstractItemModel *m = g ? g->model() : nullptr;
    if (!m) return true;
    QHeaderView *h = g->horizontalHeader();
    auto *modelo = qobject_cast<TModeloDataSet *>(m);
    // positions in the order saved, so each move lands where it was
    QList<TDadosColuna> porPosicao = holder.Colunas;
    // With A, B, C on screen and C 0, A 1, B 2 saved, C moves from 2 to 0, giving C, A, B, and the
    // other two are then already in place. When every saved field is found, going left to right
    // keeps later moves from shifting columns already placed.
    std::sort(porPosicao.begin(), porPosicao.end(), [](const TDadosColuna &a, const TDadosColuna &b) { return a.IndexColuna < b.IndexColuna; });
    for (const TDadosColuna &c : std::as_const(porPosicao)) {
        const int logica = ColunaCampo(m, c.NomeCampo);
        if (logica < 0) continue;
        // A position beyond the present columns, say 7 in a grid that now has 5, skips the move,
        // but the column still gets its width and visibility.
        if (c.IndexColuna >= 0 && c.IndexColuna < m->columnCount()) h->moveSection(h->visualIndex(logica), c.IndexColuna);
        // A column hidden when it was saved carries 0; skipping it leaves the section the width it
        // has.
        if (c.Tamanho > 0) {
            if (modelo) modelo->definirLarguraColuna(logica, c.Tamanho);   // kept when the data is read again
            h->resizeSection(logica, c.Tamanho);
        }
        h->setSectionHidden(logica, !c.Visivel);
        if (modelo && !c.Descricao.isEmpty()) modelo->definirTituloColuna(logica, c.Descricao);
    }
    return true;
}
