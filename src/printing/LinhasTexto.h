#pragma once
// What the print manager's text layouts share: the heading data read once per print (company
// name, user, the server's date and time), column cells, number texts, and a writer of lines
// (CR LF) and control bytes over a text output.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TSaidaTexto;

struct TCabecalhoTexto {
    int empresa = 0;
    QString nomeEmpresa;
    QString usuario;       // login, upper case
    QDateTime emissao;     // the database server's clock
};

// The heading data of the logged company and user, the time read from the server.
TCabecalhoTexto CabecalhoTexto();

// X(n e), X(n d), X(n c): fitted to n characters, written whole when longer unless cortar.
QString ColE(const QString &texto, int largura, bool cortar = false);
QString ColD(const QString &texto, int largura, bool cortar = false);
QString ColC(const QString &texto, int largura, bool cortar = false);
QString Repetir(QChar caractere, int quantidade);

// A quantity or value in the general format: "12", "12,5", "-3,25".
QString NumeroGeral(const Decimal &valor);
// "#,##0.00".
QString Moeda(const Decimal &valor);

inline const QChar SO(0x0E);
inline const QChar DC4(0x14);

// Lines and control bytes of one print; counts the lines written on the current page.
class TEscritaTexto {
public:
    explicit TEscritaTexto(TSaidaTexto &saida);
    bool impressora() const;
    // The text and CR LF; the page's line count + 1.
    void linha(const QString &texto);
    // Printer bytes, each sequence flushed at once (nothing reaches the file).
    void configurar(std::initializer_list<QByteArray> sequencias);
    // A form feed: on a printer always, in the file only when tambemArquivo; the count
    // restarts.
    void saltarPagina(bool tambemArquivo, bool fimDeLinha = false);
    int linhas = 0;

private:
    TSaidaTexto &m_saida;
};
