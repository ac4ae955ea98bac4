#pragma once
// Brings a database to the program's schema: the migrations of db/migrations, applied in
// order once each (each in its own transaction, recorded in zv_migracao), then the server
// functions of db/functions, re-applied whenever their text changed, then the console's
// read grants. One workstation at a time (a session advisory lock).
#include <QString>
#include <QStringList>

class TBancoDados;

class TMigrador {
public:
    explicit TMigrador(TBancoDados *banco);

    QStringList migracoesConhecidas() const;     // file names, in order
    QStringList migracoesAplicadas();             // as recorded in the database
    QStringList migracoesPendentes();
    // Throws when the database holds a migration this program does not know
    // (a newer program upgraded it), or when a migration fails.
    void atualizar();
    // Loads the demo data when the database has no company yet, under the migrator's lock.
    // Returns whether it loaded.
    bool carregarDemonstracao();

private:
    void garantirTabelaVersao();
    bool aplicarFuncoes();   // whether they were re-applied
    TBancoDados *m_banco;
};
