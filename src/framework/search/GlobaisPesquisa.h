#pragma once
// Program-wide state of the search dialogs and lookup routines.
#include <QString>

// The code-edit memory (PodeMemorizar, CodigoMemorizado) and the last searched column
// (UltimaColunaPesquisa) live beside their routines.
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/OrdenacaoPesquisa.h"

class TBancoDados;
class TFonteDados;

// A lookup dialog is open: the describe-on-exit routines do nothing meanwhile.
inline bool PesquisaAberta = false;
// Set by a window before it opens a search, so that the search sorts descending; the
// register searches clear it when they close.
inline bool PesquisaDescendente = false;
// The column selected when the memorised product search last closed.
inline int UltimaColunaL4 = 0;
// The caller's data source of the register search (reopened on the chosen row).
inline TFonteDados *FonteDadosChamador = nullptr;
// The last SELECT run by the memorised search.
inline QString UltimoSQLMemorizado;

// PesquisaAberta for the time of one lookup, back as it was on every way out.
class TGuardaPesquisaAberta {
public:
    TGuardaPesquisaAberta() : m_antes(PesquisaAberta) { PesquisaAberta = true; }
    ~TGuardaPesquisaAberta() { PesquisaAberta = m_antes; }
    TGuardaPesquisaAberta(const TGuardaPesquisaAberta &) = delete;
    TGuardaPesquisaAberta &operator=(const TGuardaPesquisaAberta &) = delete;

private:
    bool m_antes;
};

// The connection the lookups' own questions (describe, list, the list's new searches) run on
// while a TBancoPesquisa lives; nullptr: the program's. A custom report's lookups run on a
// read-only connection so.
inline TBancoDados *BancoPesquisa = nullptr;

class TBancoPesquisa {
public:
    // nullptr leaves the connection as it is.
    explicit TBancoPesquisa(TBancoDados *banco) : m_antes(BancoPesquisa)
    {
        if (banco) BancoPesquisa = banco;
    }
    ~TBancoPesquisa() { BancoPesquisa = m_antes; }
    TBancoPesquisa(const TBancoPesquisa &) = delete;
    TBancoPesquisa &operator=(const TBancoPesquisa &) = delete;

private:
    TBancoDados *m_antes;
};
