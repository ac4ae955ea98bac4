#pragma once
// A query read through a server-side cursor in the caller's transaction, its cells read as the
// server's own text (UTF-8; ISO dates; numbers with a dot), without a QVariant or a QString
// made per cell: a loop that writes hundreds of thousands of cells straight into a file. The
// caller converts what is not plain ASCII itself. TCursorConsulta reads typed values.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <memory>

class TBancoDados;
struct pg_result;
typedef struct pg_result PGresult;
struct pg_conn;
typedef struct pg_conn PGconn;

// The rows of one statement as the server sent them, with a row pointer.
class TLoteServidor {
public:
    TLoteServidor() = default;
    ~TLoteServidor();
    TLoteServidor(TLoteServidor &&o) noexcept : m_res(o.m_res), m_linha(o.m_linha) { o.m_res = nullptr; }
    TLoteServidor &operator=(TLoteServidor &&o) noexcept;
    TLoteServidor(const TLoteServidor &) = delete;
    TLoteServidor &operator=(const TLoteServidor &) = delete;

    // Runs a statement without parameters on the connection (a FETCH) and keeps its rows;
    // raises ErroBanco as TConsulta does.
    static TLoteServidor Executar(TBancoDados *banco, const QByteArray &sql);
    // The rows of a result the connection gave for sql (taken over), or its error raised.
    static TLoteServidor Aceitar(PGconn *conexao, PGresult *resultado, const QByteArray &sql);

    int quantidadeLinhas() const;
    void primeiro() { m_linha = 0; }
    void proximo() { ++m_linha; }
    bool eof() const { return m_linha >= quantidadeLinhas(); }
    // rows from the current one to the end of the batch
    int restantes() const { return quantidadeLinhas() - m_linha; }

    bool nulo(int campo) const;
    // the cell's text; empty for a null
    QByteArrayView texto(int campo) const;
    // a whole-number cell; 0 for a null
    int inteiro(int campo) const;

private:
    PGresult *m_res = nullptr;
    int m_linha = 0;
};

class TCursorServidor {
public:
    // sql: one SELECT with ":0", ":1"... parameters, values as the query routines take them;
    // banco: the connection whose open transaction holds the cursor.
    TCursorServidor(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco);
    ~TCursorServidor();
    TCursorServidor(const TCursorServidor &) = delete;
    TCursorServidor &operator=(const TCursorServidor &) = delete;

    void abrir();
    // Each next batch asked for as soon as the one before arrives: the server computes it while
    // the caller writes these rows (worth it for a plan that streams its rows). Until the cursor
    // is closed, another statement on the connection first takes that answer for it.
    // The first batch is asked for as the cursor opens.
    void adiantarLotes() { m_adiantar = true; }
    // Whether the batch asked for ahead is here, so the next row that needs it will not wait
    // (always, for a cursor that does not ask ahead).
    bool loteChegou();
    // Whether proximo() will answer without waiting for the server: the next row is in the batch
    // at hand, this short batch was the last, or the batch asked for ahead is here.
    bool proximoSemEspera();
    // The next row (false at the end).
    bool proximo();
    // The next batch whole (fewer rows than the batch size: the last one); for a reader that
    // hands batches on.
    TLoteServidor buscarLote();
    int tamanhoLote() const { return m_tamanhoLote; }
    void fechar();

    bool nulo(int campo) const { return m_lote.nulo(campo); }
    QByteArrayView texto(int campo) const { return m_lote.texto(campo); }
    int inteiro(int campo) const { return m_lote.inteiro(campo); }

private:
    struct Pedido;
    void pedirProximo();
    void enviarPedido();
    TLoteServidor proximoLote();
    QString m_sql;
    QVariant m_argumentos;
    int m_tamanhoLote;
    TBancoDados *m_banco;
    QString m_nome;
    QByteArray m_buscar;
    TLoteServidor m_lote;
    std::shared_ptr<Pedido> m_pedido;   // the batch asked for ahead
    bool m_adiantar = false;
    bool m_aberto = false;
    bool m_inicio = true;
    bool m_fim = false;
};
