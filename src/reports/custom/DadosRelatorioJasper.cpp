/*
 * Keeps a report definition, its names and its list of filter items, and converts it to and from
 * an XML text. Reading goes from CarregarArquivo through LerXML and LerArvore to a tree of NoXML,
 * from which the items are created by class name; writing goes from SalvarArquivo through
 * GerarXML, which updates the tree of the earlier file, to Escrever. ClasseItems and Items are
 * parallel lists: entry i of the first is the class of item i of the second, and each change must
 * keep them so.
 */
#include "reports/custom/DadosRelatorioJasper.h"

#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"
#include "framework/output/SaidaTexto.h"
#include "framework/text/LeituraExterna.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// An element of the stored XML: its name, its text as the bytes it stands for (each character
// one byte, U+0000 to U+00FF) and its child elements. Elements read from an earlier file that
// the definition does not know are kept as they were.
struct NoXML {
    QString nome;
    QString bytes;
    std::vector<NoXML> filhos;

    NoXML() = default;
    NoXML(QString n, QString b, std::vector<NoXML> f) : nome(std::move(n)), bytes(std::move(b)), filhos(std::move(f)) {}
    NoXML(const NoXML &) = default;
    // Declaring a destructor suppresses the implicit moves, so they are spelled out. With noexcept
    // a growing vector moves its nodes instead of copying whole subtrees.
    NoXML(NoXML &&) noexcept = default;
    NoXML &operator=(const NoXML &) = default;
    NoXML &operator=(NoXML &&outro) noexcept
    {
        // Since the old content is held in antigo until the block ends, outro may even be a node
        // of this element's own subtree.
        if (this != &outro) {
            NoXML antigo(std::move(*this));   // the old subtree freed the way the destructor does
            nome = std::move(outro.nome);
            bytes = std::move(outro.bytes);
            filhos = std::move(outro.filhos);
        }
        return *this;
    }
    // the subtree freed one element at a time: no destructor goes deeper than one level
    ~NoXML()
    {
        // Each turn takes the children out of the last node, drops that node while it is childless
        // and queues the children. With A and B pending and B holding C, B is freed and A and C
        // remain. Depth therefore uses heap memory, not call stack.
        std::vector<NoXML> pendentes;
        pendentes.swap(filhos);
        while (!pendentes.empty()) {
            std::vector<NoXML> netos;
            netos.swap(pendentes.back().filhos);
            pendentes.pop_back();
            for (NoXML &n : netos) pendentes.push_back(std::move(n));
        }
    }

    // First child of that name, or null. The pointer lasts only until filhos grows or shrinks.
    NoXML *filho(const QString &n)
    {
        for (NoXML &f : filhos)
            if (f.nome == n) return &f;
        return nullptr;
    }
    const NoXML *filho(const QString &n) const
    {
        for (const NoXML &f : filhos)
            if (f.nome == n) return &f;
        return nullptr;
    }
    // The child of that name, appended when missing; an "ItemN" goes before "Count".
    NoXML &definir(const QString &n)
    {
        // The returned reference is valid until the next insertion into this same element, so
        // callers finish with one child before they define a sibling.
        if (NoXML *f = filho(n)) return *f;
        auto pos = filhos.end();
        // With Item0, Item1 and Count present, a new Item2 lands between Item1 and Count; without
        // a Count the search ends at end() and the element is appended.
        if (n.startsWith(QLatin1String("Item")))
            pos = std::find_if(filhos.begin(), filhos.end(), [](const NoXML &f) { return f.nome == QLatin1String("Count"); });
        return *filhos.insert(pos, NoXML{n, {}, {}});
    }
    void definirTexto(const QString &n, const QString &b)
    {
        NoXML &f = definir(n);
        f.bytes = b;
        // Escrever prefers children to text, so any left here would hide the new value.
        f.filhos.clear();
    }
    // Removes the "ItemN" children from the count on.
    void removerItensAlem(int quantidade)
    {
        // Numbering starts at 0: a count of 2 keeps Item0 and Item1 and removes Item2 onwards.
        // Children with other names stay.
        static const QRegularExpression item(QStringLiteral("^Item(\\d+)$"));
        filhos.erase(std::remove_if(filhos.begin(), filhos.end(),
                                    [&](const NoXML &f) {
                                        const auto m = item.match(f.nome);
                                        return m.hasMatch() && m.captured(1).toInt() >= quantidade;
                                    }),
                     filhos.end());
    }
};

// Latin-1 maps each byte to the character of the same number, which makes the string a byte
// container. An "ã" is the single character E3 when short (code page 1252) and the two characters
// C3 A3 when long (UTF-8). TextoDosBytes must be called with the same flag to get the text back.
QString BytesDoTexto(const QString &texto, bool longo)
{
    return QString::fromLatin1(longo ? texto.toUtf8() : CodificarCP1252(texto));
}

QString TextoDosBytes(const QString &bytes, bool longo)
{
    const QByteArray b = bytes.toLatin1();
    return longo ? QString::fromUtf8(b) : DecodificarCP1252(b);
}

// Writes the text in plain ASCII: byte E3 becomes "&#xe3;" and byte 01 becomes "&#x01;". The two
// fixed digits matter, because LerArvore recognizes control bytes by a pattern of exactly two.
// Tabs and line breaks go out as they are.
void Escapar(QByteArray &saida, const QString &bytes)
{
    static const char *const hex = "0123456789abcdef";
    for (QChar ch : bytes) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'&': saida += "&amp;"; continue;
        case u'<': saida += "&lt;"; continue;
        case u'>': saida += "&gt;"; continue;
        case u'"': saida += "&quot;"; continue;
        case u'\'': saida += "&apos;"; continue;
        default: break;
        }
        if (c > 0xFF) {   // a foreign element's character beyond one byte
            saida += "&#x" + QByteArray::number(int(c), 16) + ';';
        } else if (c >= 0x80 || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')) {
            saida += "&#x";
            saida += hex[c >> 4];
            saida += hex[c & 0xF];
            saida += ';';
        } else {
            saida += char(c);
        }
    }
}

// Recursive, two spaces of indentation per level. An element with children is written without its
// own text, and one with neither becomes a self-closing tag.
void Escrever(QByteArray &saida, const NoXML &no, int nivel)
{
    const QByteArray recuo(2 * nivel, ' ');
    const QByteArray nome = no.nome.toLatin1();
    saida += recuo;
    if (!no.filhos.empty()) {
        saida += '<' + nome + ">\r\n";
        for (const NoXML &f : no.filhos) Escrever(saida, f, nivel + 1);
        saida += recuo + "</" + nome + ">\r\n";
    } else if (no.bytes.isEmpty()) {
        saida += '<' + nome + "/>\r\n";
    } else {
        saida += '<' + nome + '>';
        Escapar(saida, no.bytes);
        saida += "</" + nome + ">\r\n";
    }
}

// Control bytes written as references are not characters an XML reader takes: they are read
// as private-use characters U+F700 + byte and turned back here.
constexpr char16_t kBaseControle = 0xF700;

// Undoes the shift made in LerArvore: U+F701 becomes U+0001. Only the 32 code points from the base
// on are touched.
QString DesfazerControles(QString t)
{
    for (QChar &c : t)
        if (c.unicode() >= kBaseControle && c.unicode() < kBaseControle + 0x20) c = QChar(char16_t(c.unicode() - kBaseControle));
    return t;
}

// Parses the stored text into a NoXML tree in which an element holds either text or children.
// Raises on malformed XML or when the guard refuses it; a text that merely ends too early returns
// the elements read so far.
NoXML LerArvore(const QByteArray &xml)
{
    // the stored text starts with a line break; the declaration must come first for the reader
    QByteArray dados = xml;
    qsizetype i = 0;
    while (i < dados.size() && (dados[i] == ' ' || dados[i] == '\t' || dados[i] == '\r' || dados[i] == '\n')) ++i;
    dados.remove(0, i);
    QString texto = QString::fromLatin1(dados);
    static const QRegularExpression controle(QStringLiteral("&#x([01][0-9a-fA-F]);"));
    // "&#x1f;" becomes "&#xf71f;", a character the reader accepts, and DesfazerControles turns it
    // back into byte 1F.
    texto.replace(controle, QStringLiteral("&#xf7\\1;"));
    // read as text already decoded: the declared code page only names what the bytes were
    static const QRegularExpression declaracao(QStringLiteral("^<\\?xml[^>]*\\?>"));
    texto.remove(declaracao);

    QXmlStreamReader r(texto);
    NoXML raiz;
    // The open elements, root first. The pointers stay valid because only the innermost element
    // gains children: a growing vector relocates its closed children, never an element still on
    // the stack.
    std::vector<NoXML *> pilha;
    bool temRaiz = false;
    TGuardaXML guarda;
    QString motivo;
    while (!r.atEnd()) {
        r.readNext();
        if (!guarda.aceitar(r, &motivo))
            throw Excecao(QStringLiteral("Definição do relatório inválida (linha %1): %2.").arg(r.lineNumber()).arg(motivo));
        if (r.isStartElement()) {
            if (pilha.empty()) {
                if (temRaiz) break;
                raiz.nome = r.name().toString();
                temRaiz = true;
                pilha.push_back(&raiz);
            } else {
                NoXML *pai = pilha.back();
                // Text before the first child is indentation and is dropped; the filhos.empty()
                // test below ignores what comes after a child.
                pai->bytes.clear();
                pai->filhos.push_back(NoXML{r.name().toString(), {}, {}});
                pilha.push_back(&pai->filhos.back());
            }
        } else if (r.isEndElement()) {
            if (!pilha.empty()) pilha.pop_back();
        } else if (r.isCharacters() && !pilha.empty() && pilha.back()->filhos.empty()) {
            // Appended, not assigned, since the reader may deliver one text in several pieces.
            pilha.back()->bytes += DesfazerControles(r.text().toString());
        }
    }
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw Excecao(QStringLiteral("Definição do relatório inválida (linha %1): %2").arg(r.lineNumber()).arg(r.errorString()));
    return raiz;
}

QString Valor(const NoXML *no, const QString &nome, bool longo = false)
{
    // A null parent and a missing child both give an empty string, so callers can pass the result
    // of filho() unchecked.
    const NoXML *f = no ? no->filho(nome) : nullptr;
    return f ? TextoDosBytes(f->bytes, longo) : QString();
}

} // namespace

// ---- items

QStringList TItemRelatorioJasper::Propriedades() const
{
    // The common properties come first, then those of the concrete class. GerarXML and LerXML both
    // walk this list, so a property left out of it is neither saved nor loaded.
    return QStringList{QStringLiteral("Nome"), QStringLiteral("PosX"), QStringLiteral("PosY"), QStringLiteral("Rotulo"),
                       QStringLiteral("Largura")} +
           propriedadesProprias();
}

bool TItemRelatorioJasper::TextoLongo(const QString &propriedade)
{
    // These two are stored as UTF-8, the others as code page 1252. Writing and reading both ask
    // here, so a change affects definitions already saved.
    return propriedade == QLatin1String("SQL") || propriedade == QLatin1String("Itens");
}

void TItemRelatorioJasper::AtribuirValor(const QString &propriedade, const QString &valor)
{
    // A property the item does not have is ignored without an error.
    if (TemPropriedade(propriedade)) m_valores[propriedade] = valor;
}

QString TItemRelatorioJasper::ObterValor(const QString &propriedade) const
{
    const auto it = m_valores.find(propriedade);
    return it == m_valores.end() ? QString() : it->second;
}

// ---- the definition

std::unique_ptr<TItemRelatorioJasper> TDadosRelatorioJasper::CriarItemDaClasse(const QString &classe)
{
    // These names are stored in the definition files, so renaming one makes the items saved under
    // it unknown to LerXML.
    if (classe == QLatin1String("TItemRelatorioJasper")) return std::make_unique<TItemRelatorioJasper>();
    if (classe == QLatin1String("TItemCampoValor")) return std::make_unique<TItemCampoValor>();
    if (classe == QLatin1String("TItemCampoData")) return std::make_unique<TItemCampoData>();
    if (classe == QLatin1String("TItemCampoBusca")) return std::make_unique<TItemCampoBusca>();
    if (classe == QLatin1String("TItemCampoSelecao")) return std::make_unique<TItemCampoSelecao>();
    if (classe == QLatin1String("TItemCampoRadio")) return std::make_unique<TItemCampoRadio>();
    throw Excecao(QStringLiteral("Classe Não Registrada. ") + classe);
}

bool TDadosRelatorioJasper::ClasseRegistrada(const QString &classe)
{
    try {
        // Builds an item and discards it, so the list of classes exists only in CriarItemDaClasse.
        CriarItemDaClasse(classe);
        return true;
    } catch (const Excecao &) {
        return false;
    }
}

TItemRelatorioJasper *TDadosRelatorioJasper::AdicionarItem(const QString &classe)
{
    // Created before either list changes: an unknown class raises here and leaves both as they
    // were. The returned pointer is owned by Items and survives its growth, because the vector
    // holds unique_ptr.
    auto item = CriarItemDaClasse(classe);
    ClasseItems << classe;
    Items.push_back(std::move(item));
    return Items.back().get();
}

TItemRelatorioJasper *TDadosRelatorioJasper::ProcurarItem(const QString &nome) const
{
    for (const auto &i : Items)
        if (i->Nome() == nome) return i.get();
    return nullptr;
}

void TDadosRelatorioJasper::RemoverItem(const QString &nome)
{
    const auto it = std::find_if(Items.begin(), Items.end(), [&](const auto &i) { return i->Nome() == nome; });
    if (it == Items.end()) return;
    Items.erase(it);
    AtualizarClasses();
}

void TDadosRelatorioJasper::MoverItem(const QString &nome, int direcao)
{
    const auto it = std::find_if(Items.begin(), Items.end(), [&](const auto &i) { return i->Nome() == nome; });
    if (it == Items.end()) return;
    const auto pos = std::distance(Items.begin(), it);
    const auto destino = pos + direcao;
    // A move past either end does nothing: in a list of three, position 2 with direction 1 gives 3
    // and is refused. Otherwise the two items trade places and ClasseItems is rebuilt to match.
    if (destino < 0 || destino >= qsizetype(Items.size())) return;
    std::swap(Items[pos], Items[destino]);
    AtualizarClasses();
}

void TDadosRelatorioJasper::AtualizarClasses()
{
    ClasseItems.clear();
    for (const auto &i : Items) ClasseItems << i->Classe();
}

void TDadosRelatorioJasper::Limpar()
{
    Nome.clear();
    Arquivo.clear();
    Jasper.clear();
    ClasseItems.clear();
    Items.clear();
}

QByteArray TDadosRelatorioJasper::GerarXML(const QByteArray &anterior) const
{
    NoXML raiz;
    // Starting from the earlier tree keeps the elements this class does not know; only the known
    // ones are overwritten below.
    if (!anterior.trimmed().isEmpty()) {
        try {
            raiz = LerArvore(anterior);
        } catch (const Excecao &) {
            raiz = NoXML{};   // an unreadable earlier file is written anew
        }
    }
    if (raiz.nome != QLatin1String("Configuration")) raiz = NoXML{QStringLiteral("Configuration"), {}, {}};
    raiz.bytes.clear();

    NoXML &rel = raiz.definir(QStringLiteral("Relatorio"));
    rel.bytes.clear();
    rel.definirTexto(QStringLiteral("Nome"), BytesDoTexto(Nome, false));
    rel.definirTexto(QStringLiteral("Arquivo"), BytesDoTexto(Arquivo, false));
    rel.definirTexto(QStringLiteral("Jasper"), BytesDoTexto(Jasper, false));
    NoXML &classes = rel.definir(QStringLiteral("ClasseItems"));
    classes.bytes.clear();
    // When five classes were saved and three remain, Item3 and Item4 go away, the first three are
    // rewritten in place and Count becomes 3. The items below follow the same steps.
    classes.removerItensAlem(int(ClasseItems.size()));
    for (qsizetype i = 0; i < ClasseItems.size(); ++i)
        classes.definirTexto(QStringLiteral("Item%1").arg(i), BytesDoTexto(ClasseItems[i], false));
    classes.definirTexto(QStringLiteral("Count"), QString::number(ClasseItems.size()));

    NoXML &itens = raiz.definir(QStringLiteral("Items"));
    itens.bytes.clear();
    itens.removerItensAlem(int(Items.size()));
    for (size_t i = 0; i < Items.size(); ++i) {
        NoXML &no = itens.definir(QStringLiteral("Item%1").arg(i));
        no.bytes.clear();
        for (const QString &p : Items[i]->Propriedades())
            no.definirTexto(p, BytesDoTexto(Items[i]->ObterValor(p), TItemRelatorioJasper::TextoLongo(p)));
    }
    itens.definirTexto(QStringLiteral("Count"), QString::number(Items.size()));

    QByteArray saida = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n";
    Escrever(saida, raiz, 0);
    return saida;
}

void TDadosRelatorioJasper::LerXML(const QByteArray &xml, QStringList *ignorados)
{
    // Emptied before parsing, so a definition that raises leaves this object empty instead of half
    // old and half new.
    Limpar();
    if (xml.trimmed().isEmpty()) return;
    const NoXML raiz = LerArvore(xml);
    const NoXML *rel = raiz.filho(QStringLiteral("Relatorio"));
    Nome = Valor(rel, QStringLiteral("Nome"));
    Arquivo = Valor(rel, QStringLiteral("Arquivo"));
    Jasper = Valor(rel, QStringLiteral("Jasper"));
    QStringList classes;
    if (const NoXML *c = rel ? rel->filho(QStringLiteral("ClasseItems")) : nullptr) {
        const int n = Valor(c, QStringLiteral("Count")).toInt();
        for (int i = 0; i < n; ++i) classes << Valor(c, QStringLiteral("Item%1").arg(i));
    }
    const NoXML *itens = raiz.filho(QStringLiteral("Items"));
    // Without an "Items" element the count reads as an empty text, which converts to 0; the loop
    // is then skipped and itens is not dereferenced while null.
    const int n = Valor(itens, QStringLiteral("Count")).toInt();
    for (int i = 0; i < n; ++i) {
        const NoXML *no = itens->filho(QStringLiteral("Item%1").arg(i));
        // Past the end value() gives an empty name, which is not a registered class, so an item
        // without a class entry is reported and skipped like an unknown one.
        const QString classe = classes.value(i);
        if (!ClasseRegistrada(classe)) {
            const QString nome = Valor(no, QStringLiteral("Nome"));
            // The message falls back to the position when the item has no name, such as "2" for
            // the third. A null ignorados skips the item silently.
            if (ignorados)
                *ignorados << QStringLiteral("O filtro \"%1\" foi ignorado: classe \"%2\" desconhecida.")
                                  .arg(nome.isEmpty() ? QString::number(i) : nome, classe);
            continue;
        }
        TItemRelatorioJasper *item = AdicionarItem(classe);
        // A property absent from the file is set to an empty text.
        for (const QString &p : item->Propriedades())
            item->AtribuirValor(p, Valor(no, p, TItemRelatorioJasper::TextoLongo(p)));
    }
}

void TDadosRelatorioJasper::SalvarArquivo(const QString &arquivo) const
{
    QByteArray anterior;
    QFile existente(arquivo);
    if (existente.exists()) {
        if (!existente.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
        // an earlier file past the limit is not a definition: it is written anew
        if (existente.size() <= TamanhoMaximoDefinicaoRelatorio) anterior = existente.read(TamanhoMaximoDefinicaoRelatorio);
    }
    TArquivoGerado f(arquivo);
    // GerarXML merges into the content read above, so that reading has to come before this file is
    // opened for writing.
    if (!f.open(QIODevice::WriteOnly) || f.write(GerarXML(anterior)) < 0 || !f.commit()) throw Excecao(f.errorString());
}

void TDadosRelatorioJasper::CarregarArquivo(const QString &arquivo, QStringList *ignorados)
{
    QFile f(arquivo);
    // A file that does not exist counts as an empty definition, not as an error.
    if (!f.exists()) {
        Limpar();
        return;
    }
    // Opened only to raise this message when the file is unreadable; the content itself is read
    // below, under the size limit.
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    f.close();
    LerXML(LerArquivoExterno(arquivo, TamanhoMaximoDefinicaoRelatorio), ignorados);
}
