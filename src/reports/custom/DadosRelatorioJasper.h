#pragma once
// A custom report's definition: the report name for the viewer and its filter items, each a
// kind (value, date, lookup, drop-down, radio) with text properties. It is stored as XML
// (`relatorio.relatorioxml`, copied through a working file): every value the text content
// of an element named after its property, in ASCII only (bytes 128-255 and control bytes as
// "&#xNN;", the long texts `SQL` and `Itens` as UTF-8 bytes first), two blanks an indent
// level, CR LF line ends.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TItemRelatorioJasper {
public:
    virtual ~TItemRelatorioJasper() = default;

    // The class name stored in the definition's class list.
    virtual QString Classe() const { return QStringLiteral("TItemRelatorioJasper"); }
    // The kind as the designer lists it.
    virtual QString DescricaoTipoFiltro() const { return QStringLiteral("Indefinido"); }
    // The published properties in the stored order: Nome, PosX, PosY, Rotulo, Largura, then
    // the kind's own.
    QStringList Propriedades() const;
    bool TemPropriedade(const QString &propriedade) const { return Propriedades().contains(propriedade); }
    // `SQL` and `Itens`: multi-line texts, stored as UTF-8.
    static bool TextoLongo(const QString &propriedade);

    // The property set from text (an unknown name changes nothing) and read as text.
    void AtribuirValor(const QString &propriedade, const QString &valor);
    QString ObterValor(const QString &propriedade) const;

    QString Nome() const { return ObterValor(QStringLiteral("Nome")); }

protected:
    virtual QStringList propriedadesProprias() const { return {}; }

private:
    std::map<QString, QString> m_valores;
};

class TItemCampoValor : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoValor"); }
    QString DescricaoTipoFiltro() const override { return QStringLiteral("Campo Valor"); }

protected:
    QStringList propriedadesProprias() const override { return {QStringLiteral("Cor"), QStringLiteral("SomenteNumero")}; }
};

class TItemCampoData : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoData"); }
    QString DescricaoTipoFiltro() const override { return QStringLiteral("Campo de Data ou Período"); }
};

class TItemCampoBusca : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoBusca"); }
    QString DescricaoTipoFiltro() const override { return QStringLiteral("LooKup de Busca"); }

protected:
    QStringList propriedadesProprias() const override { return {QStringLiteral("Largura2"), QStringLiteral("SQL")}; }
};

class TItemCampoSelecao : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoSelecao"); }
    QString DescricaoTipoFiltro() const override { return QStringLiteral("ComboBox"); }

protected:
    QStringList propriedadesProprias() const override { return {QStringLiteral("Itens")}; }
};

class TItemCampoRadio : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoRadio"); }
    QString DescricaoTipoFiltro() const override { return QStringLiteral("Radio"); }

protected:
    QStringList propriedadesProprias() const override
    {
        return {QStringLiteral("Itens"), QStringLiteral("Altura"), QStringLiteral("QtdeColunas")};
    }
};

// The largest definition file read: a definition of many filters and long SQL texts is far below it.
inline constexpr qint64 TamanhoMaximoDefinicaoRelatorio = 16 * 1024 * 1024;

class TDadosRelatorioJasper {
public:
    TDadosRelatorioJasper() = default;
    TDadosRelatorioJasper(const TDadosRelatorioJasper &) = delete;
    TDadosRelatorioJasper &operator=(const TDadosRelatorioJasper &) = delete;

    QString Nome;      // not set by the program: stored empty
    QString Arquivo;   // the working file's name: the report's menu key + ".xml"
    QString Jasper;    // the report name for the viewer
    QStringList ClasseItems;
    std::vector<std::unique_ptr<TItemRelatorioJasper>> Items;

    // The six classes by name; another name raises "Classe Não Registrada. " + name.
    static std::unique_ptr<TItemRelatorioJasper> CriarItemDaClasse(const QString &classe);
    static bool ClasseRegistrada(const QString &classe);

    TItemRelatorioJasper *AdicionarItem(const QString &classe);
    TItemRelatorioJasper *AdicionarCampoValor() { return AdicionarItem(QStringLiteral("TItemCampoValor")); }
    TItemRelatorioJasper *AdicionarCampoData() { return AdicionarItem(QStringLiteral("TItemCampoData")); }
    TItemRelatorioJasper *AdicionarCampoBusca() { return AdicionarItem(QStringLiteral("TItemCampoBusca")); }
    TItemRelatorioJasper *AdicionarCampoSelecao() { return AdicionarItem(QStringLiteral("TItemCampoSelecao")); }
    TItemRelatorioJasper *AdicionarCampoRadio() { return AdicionarItem(QStringLiteral("TItemCampoRadio")); }

    // The first item of that name (exact), or nullptr; removal and moves act on it.
    TItemRelatorioJasper *ProcurarItem(const QString &nome) const;
    void RemoverItem(const QString &nome);
    void SubirItem(const QString &nome) { MoverItem(nome, -1); }
    void DescerItem(const QString &nome) { MoverItem(nome, +1); }
    void MoverItem(const QString &nome, int direcao);
    void AtualizarClasses();
    void Limpar();

    // The XML text of the definition. Over an earlier text (a file being rewritten) the new
    // values are written in place: foreign elements stay, items beyond the new count go.
    QByteArray GerarXML(const QByteArray &anterior = {}) const;
    // Reads the XML text: an empty text gives an empty definition. Items of a class that is
    // not one of the six, or without a class, are left out and named in `ignorados`. A text
    // nested past the limit of outside files, or declaring a document type, raises.
    void LerXML(const QByteArray &xml, QStringList *ignorados = nullptr);

    // The file written whole (the generated files' writer) and read; a missing file gives an empty definition.
    // Failures raise with the file's name.
    void SalvarArquivo(const QString &arquivo) const;
    void CarregarArquivo(const QString &arquivo, QStringList *ignorados = nullptr);
};
