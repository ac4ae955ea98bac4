#pragma once
// A document for a dot-matrix printer written through a text output (TSaidaTexto): the
// printer's set-up codes, lines ending in CR LF, double-width text and form feeds on a
// printer, plain text in the desktop file, and a line counter that tells the layout when a
// page (62 lines) is full. Iniciar opens the output, Finalizar closes it (the file route then
// opens the file in the desktop's editor).
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TSaidaTexto;

class TImpressaoMatricial {
public:
    // destino: a printer queue of the chooser or PortaArquivo; arquivo: the desktop file's
    // name for PortaArquivo. Opens nothing.
    TImpressaoMatricial(const QString &destino, const QString &arquivo);
    // Writes to an output the caller made (tests, a layout that already opened one).
    explicit TImpressaoMatricial(std::unique_ptr<TSaidaTexto> saida);
    ~TImpressaoMatricial();

    // Opens the output and, on a printer, writes the set-up codes; page 1.
    void Iniciar();
    // The text and CR LF; the next line.
    void ImprimirLinha(const QString &texto);
    // The text in double width on a printer (SO ... DC4), unchanged in the file.
    QString Expandido(const QString &texto) const;
    // Ends the page: a form feed on a printer; next page, line 1, then AoNovaPagina.
    void NovaPagina();
    // True when n more lines fit on the page; otherwise breaks the page and answers false.
    bool CabeNaPagina(int linhas);
    // Closes the output; a failure raises.
    void Finalizar();

    bool Impressora() const;
    TSaidaTexto *Saida() const { return m_saida.get(); }

    int Pagina = 1;
    int Linha = 1;
    const int LinhasPorPagina = 62;
    std::function<void()> AoNovaPagina;

private:
    void escrever(const QByteArray &dados);

    QString m_destino;
    QString m_arquivo;
    std::unique_ptr<TSaidaTexto> m_saida;
    bool m_impressora = false;
    bool m_finalizada = false;
};

// The six set-up sequences of the dot-matrix printers (draft, elite, condensed, 1/6 inch,
// no skip-over-perforation, 66/360 inch), in the order they are sent.
extern const QByteArray ConfiguracaoImpressoraMatricial;
