#pragma once
// Running totals of the marked (or panel-edited) rows of a grid: per field the sum of its
// values or the count of rows, added and taken off row by row.
#include "framework/core/Decimal.h"

#include <functional>
#include <memory>
#include <vector>

class TCampo;

enum TipoTotal : int { ttSoma = 0, ttContagem = 1 };

struct TCampoTotal {
    TCampo *Campo = nullptr;
    Decimal Total;
    int Tipo = ttSoma;
};

class TGerenciadorTotais {
public:
    // The entry of the field, made with this kind when there is none (an entry keeps its kind).
    TCampoTotal &Adicionar(TCampo *campo, int tipo);
    // The current row of the fields' dataset added to (taken off) every entry.
    void SomarRegistro();
    void SubtrairRegistro();
    void Zerar();
    const std::vector<std::unique_ptr<TCampoTotal>> &Itens() const { return m_itens; }

private:
    void Aplicar(int sinal);
    std::vector<std::unique_ptr<TCampoTotal>> m_itens;
};

// A read-only view of the totals handed to the window's handler on every change.
class TCatalogoCampo {
public:
    explicit TCatalogoCampo(const TGerenciadorTotais &totais) : m_totais(totais) {}
    Decimal Total(const TCampo *campo) const;

private:
    const TGerenciadorTotais &m_totais;
};

using TEventoTotalizar = std::function<void(const TCatalogoCampo &)>;
