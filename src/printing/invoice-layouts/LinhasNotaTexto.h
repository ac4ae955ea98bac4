#pragma once
// The line writer of the text invoice copies: each line goes to a target line of the form,
// blank lines (one blank each) filling the gap; the body never goes back, so a line whose
// target is already passed follows at once. Every written line starts with 8 blanks of margin.
#include <QByteArray>
#include <QString>

class TLinhasNotaTexto {
public:
    // alvo 0: the next line.
    void linha(int alvo, const QString &texto);
    int contador() const { return m_contador; }
    // A new page or copy: the next target lines count from 1 again (with the form feed first when asked).
    void reiniciar(bool avanco = false)
    {
        if (avanco) m_dados += '\f';
        m_contador = 0;
    }
    // The lines written, CR LF after each, in the printers' code page.
    const QByteArray &dados() const { return m_dados; }

private:
    void escrever(const QString &texto);
    int m_contador = 0;
    QByteArray m_dados;
};

// The separator line (127 hyphens: 135 columns with the margin).
QString SeparadorNotaTexto();
